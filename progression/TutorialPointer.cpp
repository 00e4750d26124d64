#include "progression/TutorialPointer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"

REGISTER_COMPONENT(TutorialPointer)

void TutorialPointer::OnEnable() {
    framesToLookUp_ = 0;
    Place();
}

void TutorialPointer::LateUpdate() { Place(); }

engine::GameObject* TutorialPointer::Target() {
    // A target not made yet (a list's row) is looked for now and then, not
    // every frame: a look-up walks the scene.
    if (!target_ && !targetPath.empty() && --framesToLookUp_ <= 0) {
        framesToLookUp_ = kLookUpInterval;
        target_ = engine::UI::Find<engine::RectTransform>(targetPath);
    }
    return target_ ? target_->gameObject() : nullptr;
}

bool TutorialPointer::TargetRect(engine::Rect& out) {
    engine::GameObject* go = Target();
    if (go == nullptr || !go->activeInHierarchy()) return false;
    out = target_->screenRect();
    return true;
}

void TutorialPointer::Place() {
    engine::Rect r;
    const bool shown = TargetRect(r);
    if (graphic && graphic->activeSelf() != shown) graphic->SetActive(shown);
    if (!shown) return;
    auto* mine = GetComponent<engine::RectTransform>();
    engine::RectTransform* parent = mine ? mine->parentRect() : nullptr;
    if (parent == nullptr) return;
    engine::Vector2 tip{r.x + r.width / 2, r.y + r.height / 2};
    switch (side) {
        case TutorialPointerSide::Below: tip.y = r.y; break;
        case TutorialPointerSide::Above: tip.y = r.y + r.height; break;
        case TutorialPointerSide::Left: tip.x = r.x; break;
        case TutorialPointerSide::Right: tip.x = r.x + r.width; break;
    }
    // Screen pixels to the parent's units, from its bottom-left corner.
    const engine::Rect p = parent->screenRect();
    const engine::Vector2 size = parent->size();
    if (p.width <= 0 || p.height <= 0) return;
    // Only a moved target moves the hint: each set lays the whole canvas out again.
    const engine::Vector2 at{(tip.x - p.x) * size.x / p.width, (tip.y - p.y) * size.y / p.height};
    if (!(mine->anchorMin == engine::Vector2{0, 0}) || !(mine->anchorMax == engine::Vector2{0, 0}))
        mine->SetAnchors({0, 0}, {0, 0});
    if (!(mine->anchoredPosition == at)) mine->SetAnchoredPosition(at);
}
