#pragma once
// Owns every GameObject of the run and drives the components' hooks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Transform;

class World {
public:
    static World& Get();

    static constexpr int kPersistentScene = -1;  // objects kept across scene loads

    GameObject* CreateObject(std::string name, Transform* parent, int sceneId, bool activate = true);
    void RequestDestroy(Object* obj, float delay);
    void MoveToPersistent(GameObject* obj);
    // An object built ahead and never woken (a pool's stock) takes the place
    // of one built now: new instance ids in its old order, and the ends of
    // the object list and of the frames' hook lists.
    void Renew(GameObject* root);

    // Hooks of all live, enabled components.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ApplicationPause(bool paused);
    void ApplicationQuit();
    // Deferred destruction; returns the number of objects destroyed.
    size_t FlushDestroyed();
    // Destroys at once every object of a scene (scene unload).
    void DestroyScene(int sceneId);
    void DestroyAll();

    // Activation bookkeeping (called by GameObject).
    void Activate(GameObject* go);    // object became active in the hierarchy
    void Deactivate(GameObject* go);  // object became inactive
    void RegisterComponent(Component* c);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t ComponentCount() const { return behaviours_.size(); }
    // Objects made since the program started: a frame that makes none has
    // grown no pool.
    uint64_t CreatedCount() const { return created_; }

    // Active component of type T in the loaded scenes.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;

    int activeSceneId = 0;

private:
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void CallDisable(Component* c);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    struct Delayed {
        Ref<Object> obj;
        double at;
    };
    std::vector<Delayed> delayedDestroy_;
    bool behavioursDirty_ = false;
    uint64_t created_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& go : objects_) {
        if (go->destroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (const auto& c : go->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed() && (includeInactive || c->enabled()))
                return t;
    }
    return nullptr;
}
template <class T>
void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& go : objects_) {
        if (go->destroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (const auto& c : go->components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed() && (includeInactive || c->enabled()))
                out.push_back(t);
    }
}
}  // namespace engine
