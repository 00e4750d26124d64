/*
 * Keeps the list of living canvases, lays out the element tree under each root canvas, draws those
 * trees and finds the element under a screen point. UpdateLayout first compares a stamp and the
 * nodes' transform versions with the last pass; on a difference it fits the canvas to the screen
 * and places the elements from a cached preorder list, parents before children. Drawing and hit
 * testing walk the live object tree in the same order, so what is drawn last is also hit first.
 * RenderAll lays out before it draws, but Raycast does not, so callers run UpdateAllLayouts before
 * it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Never destroyed: objects still alive at exit (no Engine::Shutdown) are
// destroyed among the statics and take themselves off this list then.
std::vector<Canvas*>& List() {
    static auto* v = new std::vector<Canvas*>;
    return *v;
}
uint64_t g_made = 0;
uint64_t g_layoutFields = 0;  // bumped by MarkLayoutChanged

// Writes `out` even when it returns false, with negative sizes clamped to 0. Rectangles that
// merely touch count as no intersection. {0,0,100,50} and {80,10,100,100} give {80,10,20,40}.
bool Intersect(const Rect& a, const Rect& b, Rect& out) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return x1 > x0 && y1 > y0;
}
// Inclusive, unlike Intersect: rectangles sharing just an edge overlap, so an element on the
// clip's border is still drawn.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// The enabled clipper on an object, if it clips.
IClipper* ClipperOf(GameObject* go) {
    for (const auto& c : go->components()) {
        if (c->destroyed() || !c->enabled()) continue;
        if (auto* k = dynamic_cast<IClipper*>(c.get()); k && k->ClipsChildren()) return k;
    }
    return nullptr;
}

// The shown root canvases, back to front, into `out` (cleared first).
void ListRootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : List())
        if (c->gameObject() && !c->destroyed() && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Insertion sort: a handful of canvases, and stable_sort would allocate.
    auto before = [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationIndex() < b->creationIndex();
    };
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

// The listing of every frame, kept so it does not allocate; a listing made
// while another is being walked gets its own.
class RootListing {
public:
    // The first listing alive takes the shared vector and nested ones fill own_, so an inner
    // listing cannot clear the vector an outer loop is iterating. The counter is local to this
    // constructor, hence the pointer kept for the destructor.
    RootListing() {
        static std::vector<Canvas*> shared;
        static int users = 0;
        users_ = &users;
        list_ = users == 0 ? &shared : &own_;
        ++users;
        ListRootCanvases(*list_);
    }
    ~RootListing() { --*users_; }
    // A copy would lower the user count twice, and its list_ could point into the source's own_.
    RootListing(const RootListing&) = delete;
    RootListing& operator=(const RootListing&) = delete;
    const std::vector<Canvas*>& canvases() const { return *list_; }

private:
    std::vector<Canvas*> own_;
    std::vector<Canvas*>* list_;
    int* users_;
};

// `clip` is in screen pixels, and null means unclipped. An object's own graphics are tested
// against the clip it inherits; its own clipping applies to its children alone. Without a
// RectTransform there is no rectangle to test, so nothing is culled.
void DrawTree(GameObject* go, RenderContext& ctx, const Rect* clip) {
    if (!go->activeSelf() || go->destroyRequested()) return;
    IClipper* clipper = ClipperOf(go);
    auto* rt = go->GetComponent<RectTransform>();
    for (const auto& c : go->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || g->destroyed() || !g->enabled()) continue;
        if (clipper && !clipper->ShowsOwnGraphic()) continue;
        if (clip && rt && !Overlaps(*clip, rt->screenRect())) {
            if (ctx.stats) ++ctx.stats->culled;
            continue;
        }
        g->DrawUI(ctx);
    }
    Rect inner;
    const Rect* childClip = clip;
    if (clipper && rt) {
        Rect mine = rt->screenRect();
        bool open;
        if (clip) {
            open = Intersect(*clip, mine, inner);
        } else {
            inner = mine;
            open = mine.width > 0 && mine.height > 0;
        }
        // Leaves before SetClip was called, so there is no clip to put back.
        if (!open) return;  // nothing of the children can show
        childClip = &inner;
        ctx.SetClip(childClip);
    }
    for (Transform* child : go->transform()->children()) DrawTree(child->gameObject(), ctx, childClip);
    // The pointers differ just when this object set a clip of its own; the siblings drawn next
    // need the inherited one again.
    if (childClip != clip) ctx.SetClip(clip);
}

// Last hit in drawing order wins: children over parents, later siblings over
// earlier ones.
void RaycastTree(GameObject* go, Vector2 p, GameObject*& hit) {
    if (!go->activeSelf() || go->destroyRequested()) return;
    auto* rt = go->GetComponent<RectTransform>();
    bool self = false;
    for (const auto& c : go->components()) {
        if (c->destroyed() || !c->enabled()) continue;
        // A Graphic is judged by raycastTarget and RaycastHit alone; the area test is reached by
        // components that are not Graphics.
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            if (g->raycastTarget && g->RaycastHit(p)) self = true;
        } else if (auto* a = dynamic_cast<IRaycastArea*>(c.get())) {
            if (a->CatchesPointers() && rt && rt->ContainsScreenPoint(p)) self = true;
        }
    }
    // Set before the children are visited, so that a child under the point replaces it.
    if (self) hit = go;
    // A clipping element hides (and so shields) its children outside it.
    if (ClipperOf(go) && rt && !rt->ContainsScreenPoint(p)) return;
    for (Transform* child : go->transform()->children()) RaycastTree(child->gameObject(), p, hit);
}
}  // namespace

Canvas::Canvas() : creation_(++g_made) {
    List().push_back(this);
    RenderSystem::Install();
    EventSystem::Install();
}

Canvas::~Canvas() {
    auto& v = List();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// UpdateLayout sizes the canvas through its RectTransform, so one is added if the object has none.
void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

// Blends the two ratios as logarithms, so doubling one side and halving the other cancel out. With
// a 1280 x 720 reference and a match of 0.5, a 2560 x 360 screen gives logs 1 and -1 and a scale
// of 1, where a plain average would give 1.25. A 1280 x 1440 screen gives logs 0 and 1, so about
// 1.414.
float Canvas::scale() const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float lw = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
    float lh = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
    float s = std::exp2(lw + (lh - lw) * Mathf::Clamp01(matchWidthOrHeight));
    // A screen side of 0 makes a logarithm minus infinity, and the blend ends as 0 or NaN. Both
    // fail this comparison and become 1, which keeps the divisions by scale() from dividing by
    // zero.
    return s > 0 ? s : 1.0f;
}

Vector2 Canvas::size() const {
    float s = scale();
    return {Screen::width / s, Screen::height / s};
}

// An outer canvas whose component is disabled does not count, so disabling it turns the canvases
// nested directly in it into roots.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// Scales without shifting: the origin stays at the screen's corner, not at the centre where
// UpdateLayout puts the canvas's pivot.
Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    float s = scale();
    return {screen.x / s, screen.y / s};
}

Vector2 Canvas::CanvasToScreen(Vector2 p) const {
    float s = scale();
    return {p.x * s, p.y * s};
}

// The counter is shared, so every root canvas lays out again at its next UpdateLayout, not just
// the one whose element changed.
void Canvas::MarkLayoutChanged() { ++g_layoutFields; }

// A steady HUD moves nothing: one pass over the kept list, reading each
// node's transform version, instead of laying everything out again.
bool Canvas::LaidOutOn(const LayoutStamp& now) const {
    if (!(now == laidOut_) || layout_.empty()) return false;
    for (const LayoutNode& n : layout_) {
        // Goes through the Ref because the raw `transform` pointer may outlive its object; a node
        // that is gone reads as null here.
        const Transform* t = n.alive.get();
        if (!t || t->version() != n.version || t->children().size() != n.children) return false;
    }
    return true;
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    float s = scale();
    const LayoutStamp now{g_layoutFields, RectTransform::elementsVersion(), Screen::width, Screen::height, s};
    if (LaidOutOn(now)) return;
    Transform* t = transform();
    // The canvas covers the screen; one canvas unit is `s` screen pixels.
    Vector3 ps = t->parent() ? t->parent()->lossyScale() : Vector3{1, 1, 1};
    // Divides out the parent's scale so that the overall scale is `s`: under a parent scaled by 2,
    // an `s` of 1.5 needs a local scale of 0.75. A parent scale of 0 cannot be divided out, so `s`
    // is used as it is.
    Vector3 want{ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, 1};
    if (!(t->localScale() == want)) t->SetLocalScale(want);
    if (t->rotation() != 0) t->SetRotation(0);
    Vector3 pos = t->position();
    Vector3 centre{Screen::width * 0.5f, Screen::height * 0.5f, pos.z};
    if (pos.x != centre.x || pos.y != centre.y) t->SetPosition(centre);
    if (auto* rt = rectTransform()) {
        // With both anchors at one point, sizeDelta is the whole size. The fields are written
        // directly, which leaves g_layoutFields alone; bumping it here would make `now` out of
        // date and force a new layout each time.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = size();
    }
    // Top-down over the kept list: each element is placed on its parent's
    // rectangle of this pass, so none walks up the tree or looks for
    // components; only moved elements write their transforms.
    if (!LayoutListValid()) BuildLayoutList();
    for (size_t i = 0; i < layout_.size(); ++i) {
        const LayoutNode& n = layout_[i];
        if (!n.rect) continue;
        if (i == 0) {
            layoutRects_[0] = n.rect->rect();  // the canvas itself is placed above
            continue;
        }
        // Preorder guarantees that the parent's rectangle was computed earlier in this loop.
        // Children of a node without a RectTransform have parent -1 and get nullptr.
        layoutRects_[i] = n.rect->ApplyOn(n.parent >= 0 ? &layoutRects_[static_cast<size_t>(n.parent)] : nullptr);
    }
    // Read after all elements are placed, so that the moves made by this pass do not look like
    // changes to the next LaidOutOn.
    for (LayoutNode& n : layout_) n.version = n.transform->version();
    laidOut_ = now;
}

// Walks the tree in step with the list: `index` is the entry expected for `t` and moves on by one
// per matching node. An added, removed or reordered child shows up as a different pointer or child
// count.
bool Canvas::LayoutMatches(const Transform* t, size_t& index) const {
    if (index >= layout_.size()) return false;
    const LayoutNode& n = layout_[index];
    if (n.transform != t || n.children != t->children().size()) return false;
    if (n.rect && n.rect->destroyed()) return false;
    ++index;
    for (const Transform* c : t->children())
        if (!LayoutMatches(c, index)) return false;
    return true;
}

bool Canvas::LayoutListValid() const {
    // The version is compared first because LayoutMatches dereferences the listed `rect` pointers,
    // which may be stale once elements have been made or destroyed.
    if (layout_.empty() || layoutElements_ != RectTransform::elementsVersion()) return false;
    size_t index = 0;
    return LayoutMatches(transform(), index) && index == layout_.size();
}

void Canvas::BuildLayoutList() {
    layout_.clear();
    layoutElements_ = RectTransform::elementsVersion();
    // Preorder: an entry's parent is listed before it.
    auto add = [this](auto& self, Transform* t, int parent) -> void {
        const int me = static_cast<int>(layout_.size());
        LayoutNode n;
        n.transform = t;
        n.alive = t;
        n.rect = t->gameObject()->GetComponent<RectTransform>();
        n.parent = parent;
        n.children = t->children().size();
        layout_.push_back(n);
        // For a canvas holding a panel with two icons, the entries 0 to 3 get the parents -1, 0, 1
        // and 1. If the panel had no RectTransform, both icons would get -1.
        for (Transform* c : t->children()) self(self, c, n.rect ? me : -1);
    };
    add(add, transform(), -1);
    layoutRects_.assign(layout_.size(), Rect{});
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    ListRootCanvases(out);
    return out;
}

void Canvas::UpdateAllLayouts() {
    RootListing roots;
    for (Canvas* c : roots.canvases()) c->UpdateLayout();
}

// Keeps overwriting `found` on the way up, so the outermost enabled canvas wins. The search starts
// at the object itself.
Canvas* Canvas::RootOf(const GameObject* go) {
    Canvas* found = nullptr;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) found = c;
    return found;
}

void Canvas::RenderAll(RenderContext& ctx) {
    ctx.worldSpace = false;
    RootListing roots;
    for (Canvas* c : roots.canvases()) {
        c->UpdateLayout();
        DrawTree(c->gameObject(), ctx, nullptr);
    }
}

GameObject* Canvas::Raycast(Vector2 screen) {
    GameObject* hit = nullptr;
    RootListing roots;
    for (Canvas* c : roots.canvases()) {
        GameObject* h = nullptr;
        RaycastTree(c->gameObject(), screen, h);
        // A canvas without a hit leaves the result of the ones below it in place, so pointers pass
        // through its empty parts.
        if (h) hit = h;  // later canvases are on top
    }
    return hit;
}

}  // namespace engine
