#pragma once
// Whether an object held by a Ref<> is gone or going: destroyed, or asked to
// be destroyed this frame (itself, its component's object or an ancestor).
// Callbacks that belong to such an object are not run any more.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

inline bool IsGoingAway(const Object* o) {
    if (!o || !o->IsAlive()) return true;
    const GameObject* go = nullptr;
    if (auto* c = dynamic_cast<const Component*>(o)) {
        if (c->destroyed()) return true;
        go = c->gameObject();
    } else {
        go = dynamic_cast<const GameObject*>(o);
    }
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->destroyRequested()) return true;
    return false;
}

template <class T>
bool IsGoingAway(const Ref<T>& r) {
    return IsGoingAway(static_cast<const Object*>(r.get()));
}

}  // namespace engine
