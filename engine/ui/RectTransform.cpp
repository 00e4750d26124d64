/*
 * Computes an element's size and pivot position from its anchors and its parent's rectangle, and
 * writes the position into the Transform. The setters change a field and call Apply, which looks
 * up the parent's rectangle and hands it to ApplyOn; a top-down pass can call ApplyOn directly
 * with the rectangle the parent's call returned. The position last written is remembered, so that
 * a later move of the Transform itself can be folded back into anchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
uint64_t g_elementsVersion = 0;
}

RectTransform::RectTransform() { ++g_elementsVersion; }
RectTransform::~RectTransform() { ++g_elementsVersion; }
uint64_t RectTransform::elementsVersion() { return g_elementsVersion; }

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform() ? transform()->parent() : nullptr;
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Recurses up the parents and stores nothing. Under a parent 800 wide, anchors 0 to 1 with a
// sizeDelta of -40 give 760; without a parent element the size is sizeDelta alone.
Vector2 RectTransform::size() const {
    RectTransform* p = parentRect();
    Vector2 ps = p ? p->size() : Vector2{};
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    Canvas::MarkLayoutChanged();
    anchoredPosition = p;
    Apply();
}
void RectTransform::SetSizeDelta(Vector2 s) {
    Canvas::MarkLayoutChanged();
    sizeDelta = s;
    Apply();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Canvas::MarkLayoutChanged();
    anchorMin = min;
    anchorMax = max;
    Apply();
}
void RectTransform::SetPivot(Vector2 p) {
    Canvas::MarkLayoutChanged();
    pivot = p;
    Apply();
}

// Solves size() for sizeDelta: with a parent 800 wide and anchors 0.25 to 0.75, asking for 500
// stores 100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
    Canvas::MarkLayoutChanged();
    RectTransform* p = parentRect();
    Vector2 ps = p ? p->size() : Vector2{};
    if (axis == 0)
        sizeDelta.x = s - ps.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = s - ps.y * (anchorMax.y - anchorMin.y);
    Apply();
}

void RectTransform::Apply() {
    RectTransform* p = parentRect();
    if (!p) {
        ApplyOn(nullptr);
        return;
    }
    const Rect pr = p->rect();
    ApplyOn(&pr);
}

Rect RectTransform::ApplyOn(const Rect* pr) {
    const Vector2 ps = pr ? Vector2{pr->width, pr->height} : Vector2{};
    const Vector2 s{ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    const Rect mine{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    Transform* t = transform();
    if (!t) return mine;
    // Before the first write there is nothing to compare with, so written_ keeps the Transform's
    // starting position from counting as a move.
    Vector3 lp = t->localPosition();
    // Someone moved the Transform since we last placed it: follow.
    if (written_ && (lp.x != lastWritten_.x || lp.y != lastWritten_.y))
        anchoredPosition += Vector2{lp.x - lastWritten_.x, lp.y - lastWritten_.y};
    Vector2 target = anchoredPosition;
    if (pr) {
        // The anchors' point, chosen along the anchors by our pivot.
        float ax = pr->x + pr->width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
        float ay = pr->y + pr->height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
        target = {ax + anchoredPosition.x, ay + anchoredPosition.y};
    }
    // z is carried over, and an unchanged position is not written again.
    if (target.x != lp.x || target.y != lp.y) t->SetLocalPosition({target.x, target.y, lp.z});
    lastWritten_ = target;
    written_ = true;
    return mine;
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    Rect r = rect();
    const Affine2D& m = transform()->localToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

// For a turned element this is larger than the element itself; ContainsScreenPoint tests the exact
// shape.
Rect RectTransform::screenRect() const {
    Vector2 c[4];
    GetWorldCorners(c);
    return Rect::Bounds(c, 4);
}

Vector2 RectTransform::screenCenter() const {
    Rect r = rect();
    return transform()->localToWorld().Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

// Brings the point into local space, so turning and scaling are accounted for. A zero determinant
// has no inverse and counts as a miss.
bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const Affine2D& m = transform()->localToWorld();
    float det = m.a * m.d - m.b * m.c;
    if (det == 0) return false;  // scaled to nothing
    Vector2 local = m.Inverse().Apply(screen);
    return rect().Contains(local);
}

}  // namespace engine
