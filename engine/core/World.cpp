/*
 * Owns the game objects and drives their components from waking to destruction. Activate calls
 * Awake and then EnableComponent, which calls OnEnable and queues the first Start;
 * RunPendingStarts runs that queue, and only started components get the per-frame hooks.
 * RequestDestroy just flags and queues, and FlushDestroyed later calls the last hooks and frees.
 * Components are listed in behaviours_ and, by hook, in the shared HookLists. Removal leaves a
 * null there, so a pass that is under way keeps its indices, and FlushDestroyed closes the gaps,
 * which is why it belongs outside the hook passes.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

World& World::Get() {
    static World w;
    return w;
}

namespace {
// The per-frame hooks (FixedUpdate, Update, LateUpdate): each has the list
// of the components whose class has its own (Component::ownHooks, found
// where the component is made), in the order they were made (as the world's
// list), so a frame calls no hook that does nothing.
constexpr int kHooks = 3;
// The order fixes the list numbers: RunFixedUpdate walks list 0, RunUpdate 1 and RunLateUpdate 2.
constexpr uint16_t kHookBit[kHooks] = {Component::kFixedUpdateHook, Component::kUpdateHook, Component::kLateUpdateHook};
// Marks a component that is not in a hook's list.
constexpr uint32_t kNoSlot = UINT32_MAX;
struct HookLists {
    std::array<std::vector<Component*>, kHooks> lists;
    // Each component's place in each list, by its slot in the world's list.
    std::vector<std::array<uint32_t, kHooks>> slots;
};
HookLists& Hooks() {
    static HookLists h;
    return h;
}

}  // namespace

GameObject* World::CreateObject(std::string name, Transform* parent, int sceneId, bool activate) {
    auto go = std::make_unique<GameObject>();
    ++created_;
    GameObject* raw = go.get();
    raw->name = std::move(name);
    raw->sceneId_ = sceneId;
    // The index in objects_, taken before the push; DestroyNow finds the object by it.
    raw->worldIndex_ = objects_.size();
    objects_.push_back(std::move(go));
    raw->building_ = true;
    raw->AddComponent<Transform>();
    raw->building_ = false;
    if (parent) {
        // Linked by hand, as a new object has no world pose to keep and SetParent would also call
        // OnParentChanged.
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
        raw->transform_->MarkDirty();
    }
    // Activate does not look at the parent, so this is checked here. Under an inactive parent the
    // object stays asleep.
    bool parentActive = !parent || parent->gameObject()->activeInHierarchy();
    if (activate && parentActive) Activate(raw);
    return raw;
}

// Appends to behaviours_ and to the list of each hook the component has. h.slots runs parallel to
// behaviours_, so both must grow together.
void World::RegisterComponent(Component* c) {
    c->slot_ = behaviours_.size();
    behaviours_.push_back(c);
    HookLists& h = Hooks();
    h.slots.resize(behaviours_.size());
    for (int k = 0; k < kHooks; ++k) {
        uint32_t slot = kNoSlot;
        if (c->ownHooks_ & kHookBit[k]) {
            slot = static_cast<uint32_t>(h.lists[k].size());
            h.lists[k].push_back(c);
        }
        h.slots[c->slot_][k] = slot;
    }
}

namespace {
// Off the hooks' lists (compacted with the world's list at the end of the frame).
void UnlistHooks(Component* c, size_t slot) {
    // An entry is blanked only if it still holds this component, so calling this twice does no
    // harm.
    HookLists& h = Hooks();
    if (slot >= h.slots.size()) return;
    for (int k = 0; k < kHooks; ++k)
        if (const uint32_t i = h.slots[slot][k]; i != kNoSlot && i < h.lists[k].size() && h.lists[k][i] == c)
            h.lists[k][i] = nullptr;
}
}  // namespace

// Gives the objects and components of a tree new ids and moves its listed components to the end of
// the component lists, as if they had just been made. The static buffers mean that a call must not
// start inside another.
void World::Renew(GameObject* root) {
    // Kept for the next call: a pool hands out objects in steady frames.
    static std::vector<GameObject*> objects;
    static std::vector<Transform*> stack;
    static std::vector<Object*> ids;
    static std::vector<Component*> listed;
    objects.clear();
    ids.clear();
    listed.clear();
    stack.assign(1, root->transform());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        objects.push_back(t->gameObject());
        for (Transform* child : t->children()) stack.push_back(child);
    }
    for (GameObject* go : objects) {
        ids.push_back(go);
        for (auto& c : go->components_) {
            ids.push_back(c.get());
            // Components that are not in behaviours_ get a new id but no new place.
            if (c->slot_ < behaviours_.size() && behaviours_[c->slot_] == c.get()) listed.push_back(c.get());
        }
    }
    // Renewed from the lowest old id up, so the tree's members keep their order among themselves.
    std::sort(ids.begin(), ids.end(), [](Object* a, Object* b) { return a->id_ < b->id_; });
    for (Object* o : ids) o->RenewId();
    std::sort(listed.begin(), listed.end(), [](Component* a, Component* b) { return a->slot_ < b->slot_; });
    for (Component* c : listed) {
        // The old slot must be cleared before RegisterComponent overwrites slot_. With slots 2 and
        // 5 in a list of 8, the two move to 8 and 9 and leave nulls until the next FlushDestroyed.
        UnlistHooks(c, c->slot_);
        behaviours_[c->slot_] = nullptr;
        behavioursDirty_ = true;
        RegisterComponent(c);
    }
    std::sort(objects.begin(), objects.end(),
              [](GameObject* a, GameObject* b) { return a->worldIndex_ < b->worldIndex_; });
    for (GameObject* go : objects) {
        const size_t idx = go->worldIndex_;
        if (idx >= objects_.size() || objects_[idx].get() != go) continue;
        std::unique_ptr<GameObject> keep = std::move(objects_[idx]);
        objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(idx));
        objects_.push_back(std::move(keep));
    }
    // Moving an object shifts those behind it, so the whole list is renumbered.
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
}

void World::EnableComponent(Component* c) {
    // Makes OnEnable and OnDisable alternate: a second enable without a disable between them does
    // nothing.
    if (c->enabledCalled_ || c->destroyRequested_) return;
    c->enabledCalled_ = true;
    c->OnEnable();
    // OnEnable may have switched the component off again, so enabledCalled_ is read once more.
    // pendingStart_ keeps it from being queued twice.
    if (!c->started_ && !c->pendingStart_ && c->enabledCalled_) {
        c->pendingStart_ = true;
        pendingStart_.emplace_back(c);
    }
}

// Stops the component's scheduler work before OnDisable. Its invokes are left alone here; they are
// cancelled only on destruction.
void World::CallDisable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    Scheduler::Get().StopAll(c);
    c->OnDisable();
}

void World::DisableComponent(Component* c) { CallDisable(c); }

namespace {
// The lists of a walk over a tree, kept for the next walk: pooled objects are
// switched on and off every frame. A walk started from inside another (an
// OnEnable that activates something) takes the next level's lists.
struct WalkLists {
    std::vector<GameObject*> order;
    std::vector<Transform*> stack;
};
class WalkScope {
public:
    WalkScope() {
        // Held by pointer, so the lists of an outer walk stay where they are when a nested walk
        // makes this vector grow.
        static std::vector<std::unique_ptr<WalkLists>> levels;
        if (depth_ >= levels.size()) levels.push_back(std::make_unique<WalkLists>());
        lists_ = levels[depth_++].get();
        lists_->order.clear();
        lists_->stack.clear();
    }
    // Scopes must end in the reverse order of their start, which local variables guarantee.
    ~WalkScope() { --depth_; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    std::vector<GameObject*>& order() { return lists_->order; }
    std::vector<Transform*>& stack() { return lists_->stack; }

private:
    inline static size_t depth_ = 0;
    WalkLists* lists_;
};
}  // namespace

// Works in two passes: the first marks and collects the subtree, the second calls the hooks. Awake
// thus sees the whole subtree marked active, and hooks that change the hierarchy do not disturb
// the walk. The caller must make sure that the parent is active.
void World::Activate(GameObject* root) {
    // Pre-order: a parent wakes before its children.
    WalkScope walk;
    std::vector<GameObject*>& order = walk.order();
    std::vector<Transform*>& stack = walk.stack();
    stack.push_back(root->transform());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* go = t->gameObject();
        // Skipping an object also skips everything below it. A root that is already active ends
        // the walk at once.
        if (!go->activeSelf_ || go->activeInHierarchy_ || go->destroyRequested_) continue;
        go->activeInHierarchy_ = true;
        order.push_back(go);
        // Pushed last to first, so the first child is popped first.
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    for (GameObject* go : order) {
        Ref<GameObject> alive(go);
        // By index, since a hook may add components; those are then handled in this same loop.
        for (size_t i = 0; i < go->components_.size(); ++i) {
            // A hook may have switched the object off. The remaining components then wait for its
            // next activation.
            if (!alive || !go->activeInHierarchy_) break;
            Component* c = go->components_[i].get();
            if (c == go->transform_ || c->destroyRequested_) continue;
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // Read after Awake, which may change these flags. A disabled component is still woken,
            // but not enabled.
            if (alive && go->activeInHierarchy_ && c->enabled_) EnableComponent(c);
        }
    }
}

// Clears the flags of the whole subtree before the first OnDisable runs. Branches that are already
// inactive are skipped.
void World::Deactivate(GameObject* root) {
    WalkScope walk;
    std::vector<GameObject*>& order = walk.order();
    std::vector<Transform*>& stack = walk.stack();
    stack.push_back(root->transform());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy_) continue;
        go->activeInHierarchy_ = false;
        order.push_back(go);
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    // The Transform needs no exception: Activate never enables it, so CallDisable returns at once.
    for (GameObject* go : order)
        for (size_t i = 0; i < go->components_.size(); ++i) CallDisable(go->components_[i].get());
}

void World::RunPendingStarts() {
    // Starts may create objects whose own Start then runs in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        // Null when the component was destroyed while it waited.
        Component* c = pendingStart_[i].get();
        if (!c) continue;
        // Cleared even if Start is skipped below, so a component disabled in the meantime is
        // queued again by its next enable.
        c->pendingStart_ = false;
        if (c->started_ || !c->enabledCalled_ || c->destroyRequested_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

// Components made during the pass wait for the next one.
#define ENGINE_FOR_EACH_RUNNING(hook, call)                                          \
    const std::vector<Component*>& list = Hooks().lists[hook];                       \
    for (size_t i = 0, n = list.size(); i < n; ++i) {                                \
        Component* c = list[i];                                                      \
        if (c && c->enabledCalled_ && c->started_ && !c->destroyRequested_) c->call; \
    }

// The length is taken once: if the third of 5 components creates another, the pass still ends
// after 5. The list is read by index because such an addition may reallocate it. A component
// unlisted during the pass reads as null.
void World::RunFixedUpdate() { ENGINE_FOR_EACH_RUNNING(0, FixedUpdate()) }
void World::RunUpdate() { ENGINE_FOR_EACH_RUNNING(1, Update()) }
void World::RunLateUpdate() { ENGINE_FOR_EACH_RUNNING(2, LateUpdate()) }

void World::ApplicationPause(bool paused) {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        // Needs an enabled component but not a started one, so this can come before Start.
        if (c && c->enabledCalled_ && !c->destroyRequested_) c->OnApplicationPause(paused);
    }
}

void World::ApplicationQuit() {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        // Reaches disabled components as well, as long as they have been woken.
        if (c && c->awoken_ && !c->destroyRequested_) c->OnApplicationQuit();
    }
}

// Marks the object and queues it for FlushDestroyed; null, dead and already marked objects are
// ignored. Marking a GameObject does not mark its components, so their hooks go on until the
// flush.
void World::RequestDestroy(Object* obj, float delay) {
    if (!obj || !obj->IsAlive()) return;
    if (dynamic_cast<Transform*>(obj)) {
        Log::Error("[World] A Transform cannot be destroyed; destroy its GameObject");
        return;
    }
    if (delay > 0) {
        // Due by game time: a delay of 2 at time 10 falls due at 12, and waits while timeScale is
        // 0. The object is not marked yet, so an earlier request can still destroy it.
        delayedDestroy_.push_back({Ref<Object>(obj), Time::time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (go->destroyRequested_) return;
        go->destroyRequested_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (c->destroyRequested_) return;
        c->destroyRequested_ = true;
    }
    destroyQueue_.emplace_back(obj);
}

void World::MoveToPersistent(GameObject* root) {
    // DestroyScene picks roots by their scene, so the whole tree has to move, even when a child
    // was passed.
    if (root->transform()->parent()) root = root->transform()->root()->gameObject();
    std::vector<Transform*> stack{root->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->sceneId_ = kPersistentScene;
        for (Transform* c : t->children()) stack.push_back(c);
    }
}

// Hooks run while the component is still in its object's list; OnDestroy comes only if Awake did.
void World::DestroyComponentNow(Component* c) {
    if (!c->IsAlive()) return;
    c->destroyRequested_ = true;
    CallDisable(c);
    if (c->awoken_) c->OnDestroy();
    // Repeated after the hooks, which may have scheduled something new.
    Scheduler::Get().StopAll(c);
    Scheduler::Get().CancelAllInvokes(c);
    if (c->slot_ < behaviours_.size() && behaviours_[c->slot_] == c) {
        UnlistHooks(c, c->slot_);
        behaviours_[c->slot_] = nullptr;
        behavioursDirty_ = true;
    }
    GameObject* go = c->gameObject_;
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            // Taken out of the list before it is freed, so its destructor does not run in the
            // middle of the erase.
            std::unique_ptr<Component> keep = std::move(*it);
            list.erase(it);
            keep.reset();
            break;
        }
}

void World::DestroyNow(GameObject* root) {
    if (!root->IsAlive()) return;
    std::vector<GameObject*> subtree;
    std::vector<Transform*> stack{root->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(t->gameObject());
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    // Marked before the first hook, so hooks can neither queue these objects again nor activate
    // them.
    for (GameObject* go : subtree) go->destroyRequested_ = true;
    // OnDisable for the whole subtree first, then OnDestroy.
    for (GameObject* go : subtree) {
        if (go->activeInHierarchy_) {
            go->activeInHierarchy_ = false;
            for (auto& c : go->components_) CallDisable(c.get());
        }
    }
    for (GameObject* go : subtree)
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            c->destroyRequested_ = true;
            if (c->awoken_ && c != go->transform_) c->OnDestroy();
        }
    // Only the root has a parent that survives.
    root->transform()->DetachFromParent();
    for (GameObject* go : subtree) {
        for (auto& c : go->components_) {
            Scheduler::Get().StopAll(c.get());
            Scheduler::Get().CancelAllInvokes(c.get());
            if (c->slot_ < behaviours_.size() && behaviours_[c->slot_] == c.get()) {
                UnlistHooks(c.get(), c->slot_);
                behaviours_[c->slot_] = nullptr;
                behavioursDirty_ = true;
            }
        }
        // Swap-remove from the object list.
        size_t idx = go->worldIndex_;
        if (idx < objects_.size() && objects_[idx].get() == go) {
            // The last object fills the gap: removing B from A, B, C, D gives A, D, C, and D's
            // index becomes 1. The order of objects_ is therefore not kept.
            std::unique_ptr<GameObject> keep = std::move(objects_[idx]);
            if (idx != objects_.size() - 1) {
                objects_[idx] = std::move(objects_.back());
                objects_[idx]->worldIndex_ = idx;
            }
            objects_.pop_back();
            // Children's transforms point at each other; clear links before freeing.
            keep->transform_->children_.clear();
            keep->transform_->parent_ = nullptr;
            keep.reset();
        }
    }
}

size_t World::FlushDestroyed() {
    if (!delayedDestroy_.empty()) {
        for (auto& d : delayedDestroy_)
            if (d.obj && Time::time + 1e-6 >= d.at) {
                RequestDestroy(d.obj.get(), 0);
                d.obj.reset();
            }
        // Also drops entries whose object died before its time.
        delayedDestroy_.erase(
            std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(), [](const Delayed& d) { return !d.obj; }),
            delayedDestroy_.end());
    }
    // Counts the GameObjects taken from the queue: a root with three children adds 1, a component
    // 0.
    size_t count = 0;
    // The size is read each time, so objects queued by OnDestroy go in this same flush.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* obj = destroyQueue_[i].get();
        // Null when an earlier entry already freed it, as with a child queued after its parent.
        if (!obj) continue;
        if (auto* go = dynamic_cast<GameObject*>(obj)) {
            DestroyNow(go);
            ++count;
        } else if (auto* c = dynamic_cast<Component*>(obj)) {
            DestroyComponentNow(c);
        }
    }
    destroyQueue_.clear();
    if (behavioursDirty_) {
        behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
        // slot_ must be renumbered before h.slots is rebuilt below, which is indexed by it. From
        // A, null, C, component C moves from slot 2 to 1.
        for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
        HookLists& h = Hooks();
        h.slots.resize(behaviours_.size());
        for (int k = 0; k < kHooks; ++k) {
            auto& list = h.lists[k];
            list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        }
        for (auto& s : h.slots) s.fill(kNoSlot);
        for (int k = 0; k < kHooks; ++k)
            for (size_t i = 0; i < h.lists[k].size(); ++i) h.slots[h.lists[k][i]->slot_][k] = static_cast<uint32_t>(i);
        behavioursDirty_ = false;
    }
    return count;
}

// Only roots are requested; DestroyNow takes their children along, whatever scene those carry. The
// flush also handles whatever else was queued before.
void World::DestroyScene(int sceneId) {
    std::vector<GameObject*> roots;
    for (const auto& go : objects_)
        if (go->sceneId_ == sceneId && !go->transform()->parent()) roots.push_back(go.get());
    for (GameObject* go : roots) RequestDestroy(go, 0);
    FlushDestroyed();
}

// Includes the persistent scene.
void World::DestroyAll() {
    std::vector<GameObject*> roots;
    for (const auto& go : objects_)
        if (!go->transform()->parent()) roots.push_back(go.get());
    for (GameObject* go : roots) RequestDestroy(go, 0);
    FlushDestroyed();
    // Nothing may start or fall due after this, so what the hooks queued on the way out is
    // dropped.
    pendingStart_.clear();
    delayedDestroy_.clear();
}

}  // namespace engine
