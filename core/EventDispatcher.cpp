/*
 * An event bus with one listener list per EventID. RegisterListener wraps a callback in an Entry,
 * Add files it, and Post walks the list calling the live ones. Removal has two steps: an entry is
 * marked and the live count lowered at once, but Compact erases it only when no post is walking
 * that list. Callbacks may therefore add or clear listeners while a post runs.
 */
#include "core/EventDispatcher.h"

#include <algorithm>
#include <exception>

#include "core/Common.h"
#include "core/DebugCustom.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

engine::Ref<EventDispatcher> EventDispatcher::s_instance;

REGISTER_COMPONENT(EventDispatcher)

namespace {
std::string Name(EventID id) { return ToString(id); }
}  // namespace

EventDispatcher* EventDispatcher::Instance() {
    if (s_instance) return s_instance.get();
    auto* go = engine::GameObject::Create("Singleton EventDispatcher");
    auto* bus = go->AddComponent<EventDispatcher>();
    s_instance = bus;
    Common::Log("Create singleton : {0}", go->name);
    return bus;
}

// Unlike Instance, this does not create a bus, so teardown code can ask first.
bool EventDispatcher::IsNull() { return !s_instance; }

void EventDispatcher::Awake() {
    // The first bus wins. A duplicate returns before taking over s_instance, so listeners on the
    // first one stay reachable.
    if (s_instance && s_instance.get() != this) {
        Common::Log("An instance of EventDispatcher already exist : <{0}>, So destroy this instance : <{1}>!!",
                    s_instance->name(), name());
        engine::GameObject::Destroy(gameObject());
        return;
    }
    s_instance = this;
    lists_.resize(kEventIDCount);
    // A list's index equals its event's numeric value; Find relies on this.
    for (int i = 0; i < kEventIDCount; ++i) lists_[i].id = static_cast<EventID>(i);
}

void EventDispatcher::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the bus in use.
    if (s_instance.get() == this) s_instance.reset();
    Common::Log("Destroy EventDispatcher");
}

EventDispatcher::List* EventDispatcher::Find(EventID id) {
    int n = static_cast<int>(id);
    if (n < 0 || n >= static_cast<int>(lists_.size())) return nullptr;
    return &lists_[n];
}

const EventDispatcher::List* EventDispatcher::Find(EventID id) const {
    int n = static_cast<int>(id);
    if (n < 0 || n >= static_cast<int>(lists_.size())) return nullptr;
    return &lists_[n];
}

void EventDispatcher::RegisterListener(EventID id, std::function<void(Sender)> callback,
                                       const engine::Component* owner) {
    Entry e;
    e.plain = std::move(callback);
    Add(id, std::move(e), owner);
}

void EventDispatcher::Add(EventID id, Entry e, const engine::Component* owner) {
    // A listener may arrive before Awake has sized the lists; Find would then reject every id.
    if (lists_.empty()) {
        lists_.resize(kEventIDCount);
        for (int i = 0; i < kEventIDCount; ++i) lists_[i].id = static_cast<EventID>(i);
    }
    List* list = Find(id);
    if (!list) {
        DebugCustom::LogError("[EventDispatcher] Unknown event id=" + std::to_string(static_cast<int>(id)));
        return;
    }
    // hasOwner records that an owner was given, so a null owner later means it was destroyed. An
    // entry registered without one is not dropped for that reason.
    if (owner) {
        e.owner = const_cast<engine::Component*>(owner);
        e.hasOwner = true;
    }
    // Held by pointer, so the entry a post is running keeps its address when its callback
    // registers another and the vector grows.
    list->entries.push_back(std::make_unique<Entry>(std::move(e)));
    ++list->live;
}

void EventDispatcher::Compact(List& list) {
    // Erasing during a post would shift the indexes and could free the callback being run.
    if (list.posting > 0) return;
    list.entries.erase(std::remove_if(list.entries.begin(), list.entries.end(),
                                      [](const std::unique_ptr<Entry>& e) { return e->removed; }),
                       list.entries.end());
}

void EventDispatcher::Post(EventID id, Sender sender, const std::type_info* type, void* param) {
    List* list = Find(id);
    if (!list || list->live == 0) {
        // An event without listeners warns once per list, while an id outside the lists warns on
        // each post.
        if (list && list->warnedUnheard) return;
        if (list) list->warnedUnheard = true;
        Common::LogWarning(this, "PostEvent, event : {0}, no listener for this event", Name(id));
        return;
    }
    // Callbacks added while this post runs lie beyond n; removed ones are
    // marked and swept once no post runs over the list.
    size_t n = list->entries.size();
    // A count, not a flag, because a callback may post the same event again: the inner post goes
    // from 2 back to 1 and erases nothing, and the outer one reaches 0 and sweeps.
    ++list->posting;
    for (size_t i = 0; i < n; ++i) {
        Entry* e = list->entries[i].get();
        if (e->removed) continue;
        if (e->hasOwner && !e->owner) {
            // Its component is gone: it never runs again.
            e->removed = true;
            --list->live;
            continue;
        }
        // The payload travels as void*, so its type must match exactly before the typed call: an
        // int listener is skipped for a long or for no payload, yet stays registered. A plain
        // listener accepts any post.
        if (e->type && (!type || *e->type != *type)) {
            DebugCustom::LogError("[PostEvent] Payload type mismatch for event " + Name(id) + ": listener reads " +
                                  e->type->name() + ", posted " + (type ? type->name() : "no payload"));
            continue;
        }
        // An exception costs only the listener that threw; the loop goes on to the rest.
        try {
            if (e->type)
                e->typed(sender, param);
            else
                e->plain(sender);
        } catch (const std::exception& ex) {
            Common::LogWarning(this, "Error when PostEvent : {0}, message : {1}", Name(id), std::string(ex.what()));
            DebugCustom::LogError("Remove listener at " + Name(id) +
                                  " that cause the exception, message: " + ex.what());
            // The callback may have cleared the listeners before throwing; lowering live again
            // would take it from 0 to -1.
            if (!e->removed) {
                e->removed = true;
                --list->live;
            }
        } catch (...) {
            Common::LogWarning(this, "Error when PostEvent : {0}, message : {1}", Name(id),
                               std::string("unknown error"));
            DebugCustom::LogError("Remove listener at " + Name(id) +
                                  " that cause the exception, message: unknown error");
            if (!e->removed) {
                e->removed = true;
                --list->live;
            }
        }
    }
    --list->posting;
    Compact(*list);
}

// Drops entries whose owner is gone, or that hold no callback, without waiting for their event to
// be posted.
void EventDispatcher::RemoveRedundancies() {
    for (auto& list : lists_) {
        for (auto& e : list.entries)
            if (!e->removed && ((e->hasOwner && !e->owner) || (!e->plain && !e->typed))) {
                e->removed = true;
                --list.live;
            }
        Compact(list);
    }
}

void EventDispatcher::ClearAllListener() {
    for (auto& list : lists_) {
        // Marked first because a callback may call this: the running post then skips the remaining
        // entries and sweeps them when it ends.
        for (auto& e : list.entries) e->removed = true;
        list.live = 0;
        Compact(list);
    }
}

// Counts events that have live listeners, not callbacks: three callbacks on one event give 1.
int EventDispatcher::ListenerCount() const {
    int n = 0;
    for (const auto& list : lists_) n += list.live > 0 ? 1 : 0;
    return n;
}

// A callback whose owner has died still counts until a post or RemoveRedundancies marks it.
int EventDispatcher::CallbackCount(EventID id) const {
    const List* l = Find(id);
    return l ? l->live : 0;
}
