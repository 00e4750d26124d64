/*
 * Implements lookup, activation, reparenting and component attachment for scene objects. The World
 * owns the objects and carries out creation, destruction and activation; the code here decides
 * when to ask for them. An object is active in the hierarchy when its own flag and all its
 * ancestors' are on, and SetActive and OnParentChanged compare that wish with the current state.
 * While building_ is set, flags and components are recorded without callbacks.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& w = World::Get();
    // A child takes its parent's scene; an object without a parent goes to the active scene.
    return w.CreateObject(std::move(name), parent, parent ? parent->gameObject()->sceneId() : w.activeSceneId);
}

namespace {
// Compares from the last segment upwards, so a path matches as a tail: "b/c" also finds c under
// a/b. Running out of parents before segments is a mismatch.
bool MatchesPath(GameObject* go, std::string_view path) {
    // "a/b/c": the object is c, its parent b, its grandparent a.
    Transform* t = go->transform();
    while (true) {
        size_t slash = path.rfind('/');
        std::string_view seg = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->gameObject()->name != seg) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        t = t->parent();
    }
}
}  // namespace

// Takes a bare name, a path tail, or a path with a leading slash that must start at a root.
// Inactive objects and those waiting for destruction are skipped, and the first match in the
// world's order wins.
GameObject* GameObject::Find(std::string_view nameOrPath) {
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    bool rooted = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (rooted) nameOrPath.remove_prefix(1);
    for (const auto& go : World::Get().objects()) {
        if (!go->activeInHierarchy() || go->destroyRequested()) continue;
        if (isPath || rooted) {
            if (MatchesPath(go.get(), nameOrPath)) {
                if (rooted) {
                    // The first segment must be a root object.
                    Transform* t = go->transform();
                    // One more segment than slashes: "a/b" has two, so one climb from b reaches a,
                    // which must have no parent. Otherwise the search goes on with the next
                    // object.
                    size_t segs = 1;
                    for (char ch : nameOrPath) segs += ch == '/';
                    for (size_t i = 1; i < segs && t; ++i) t = t->parent();
                    if (!t || t->parent()) continue;
                }
                return go.get();
            }
        } else if (go->name == nameOrPath) {
            return go.get();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (const auto& go : World::Get().objects())
        if (go->activeInHierarchy() && !go->destroyRequested() && go->tag_ == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (const auto& go : World::Get().objects())
        if (go->activeInHierarchy() && !go->destroyRequested() && go->tag_ == tag) out.push_back(go.get());
    return out;
}

void GameObject::Destroy(Object* obj, float delay) { World::Get().RequestDestroy(obj, delay); }

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    // The whole tree moves, starting from its root, even when a child was passed in.
    if (obj) World::Get().MoveToPersistent(obj->transform()->root()->gameObject());
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    if (building_) return;
    // Under an inactive parent only the object's own flag changes; it takes effect when the parent
    // becomes active.
    bool parentActive = !transform_->parent() || transform_->parent()->gameObject()->activeInHierarchy();
    if (on && parentActive && !activeInHierarchy_)
        World::Get().Activate(this);
    else if (!on && activeInHierarchy_)
        World::Get().Deactivate(this);
}

void GameObject::OnParentChanged() {
    if (building_) return;
    Transform* p = transform_->parent();
    if (p && p->gameObject()->sceneId() != sceneId_) {
        // Objects follow their parent's scene.
        std::vector<Transform*> stack{transform_};
        // The scene id is copied to the whole subtree with an explicit stack. An object detached
        // to the root keeps the id it had.
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject()->sceneId_ = p->gameObject()->sceneId();
            for (Transform* c : t->children()) stack.push_back(c);
        }
    }
    bool should = activeSelf_ && (!p || p->gameObject()->activeInHierarchy());
    if (should && !activeInHierarchy_)
        World::Get().Activate(this);
    else if (!should && activeInHierarchy_)
        World::Get().Deactivate(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    componentHooks_ |= raw->ownHooks();
    if (auto* t = dynamic_cast<Transform*>(raw)) transform_ = t;
    components_.push_back(std::move(c));
    // The Transform stops here: it is not registered with the world and gets no Awake from this
    // method.
    if (transform_ == raw) return raw;
    World::Get().RegisterComponent(raw);
    // On an inactive or half-built object Awake does not run here.
    if (!building_ && activeInHierarchy_) {
        raw->awoken_ = true;
        raw->Awake();
        // Checked again because Awake may have disabled or destroyed the component, or deactivated
        // its object.
        if (raw->enabled_ && activeInHierarchy_ && !raw->destroyed()) World::Get().EnableComponent(raw);
    }
    return raw;
}

}  // namespace engine
