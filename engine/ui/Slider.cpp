/*
 * Keeps a number within its range, shows it through the anchors of the fill and handle, and turns
 * pointer positions back into it. A press or drag runs through SetFromPointer and
 * SetNormalizedValue to SetValue, which clamps, updates the visuals and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The ends may be given in reverse, and std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue, maxValue, n)); }

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float nv = Clamp(v);
    // An unchanged value still refreshes the visuals, since the range or direction may have
    // changed, but listeners do not run.
    if (nv == value_) {
        UpdateVisuals();
        return;
    }
    value_ = nv;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

void Slider::Start() { SetValueWithoutNotify(value_); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    if (RectTransform* f = fillRect.get()) {
        // Only the anchors along the bar's axis change. At n = 0.25 the fill spans 0 to 0.25, or
        // 0.75 to 1 when reversed.
        Vector2 mn = f->anchorMin, mx = f->anchorMax;
        (axis ? mn.y : mn.x) = reverse ? 1 - n : 0;
        (axis ? mx.y : mx.x) = reverse ? 1 : n;
        f->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect.get()) {
        Vector2 mn = h->anchorMin, mx = h->anchorMax;
        float at = reverse ? 1 - n : n;
        (axis ? mn.y : mn.x) = at;
        (axis ? mx.y : mx.x) = at;
        h->SetAnchors(mn, mx);
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    RectTransform* bar = nullptr;
    if (RectTransform* f = fillRect.get()) bar = f->parentRect();
    if (!bar)
        if (RectTransform* h = handleRect.get()) bar = h->parentRect();
    if (!bar) bar = GetComponent<RectTransform>();
    if (!bar) return;
    Vector2 local = bar->transform()->InverseTransformPoint({screen.x, screen.y, 0});
    Rect r = bar->rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (len <= 0) return;
    // Subtracting the rectangle's own start makes the result independent of where the local origin
    // lies: with r.x = -50, width 200 and local.x = 0, t is 0.25.
    float t = vertical ? (local.y - r.y) / len : (local.x - r.x) / len;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // Checked after the base call because an onDown listener may just have switched the slider
    // off.
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
