/*
 * Drawing elements lean on this for their layout, root canvas and default hit test, each looked up
 * from the owning object on demand and not cached.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() {
    RenderSystem::Install();
    EventSystem::Install();
}

void Graphic::Awake() { rectTransform(); }

// May add a component despite being const; null comes back only without an object.
RectTransform* Graphic::rectTransform() const {
    GameObject* go = gameObject();
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const { return Canvas::RootOf(gameObject()); }

bool Graphic::RaycastHit(Vector2 screen) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screen);
}

}  // namespace engine
