#pragma once
// The scene's event bus. A listener names an id and the payload type it reads;
// a post names an id, the sender and one payload. Callbacks run at once, in
// registration order, over the callbacks present when the post began. A
// throwing callback is logged and removed; the others still run. The bus dies
// with its scene: kept services register again after each load.
//
//   EventDispatcher::Instance()->RegisterListener<UnitDieData>(EventID::UnitDie,
//       [this](engine::Component*, UnitDieData& d) { OnUnitDie(d); }, this);
//   EventDispatcher::Instance()->PostEvent(EventID::UnitDie, this, dieData);
//
// Payloads are passed by reference: records such as AttackData can be changed
// by a listener for the listeners after it. A listener whose payload type
// differs from the posted one is skipped with an error line, never removed.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/EventID.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EventDispatcher : public engine::Component {
public:
    using Sender = engine::Component*;

    // The bus of the current scene, created if there is none.
    static EventDispatcher* Instance();
    static bool IsNull();

    // A listener that reads no payload (it accepts any posted payload).
    void RegisterListener(EventID id, std::function<void(Sender)> callback, const engine::Component* owner = nullptr);
    // A listener that reads a payload of type T.
    template <class T>
    void RegisterListener(EventID id, std::function<void(Sender, T&)> callback,
                          const engine::Component* owner = nullptr) {
        Entry e;
        e.type = &typeid(T);
        e.typed = [cb = std::move(callback)](Sender s, void* p) { cb(s, *static_cast<T*>(p)); };
        Add(id, std::move(e), owner);
    }

    void PostEvent(EventID id, Sender sender) { Post(id, sender, nullptr, nullptr); }
    template <class T>
    void PostEvent(EventID id, Sender sender, T& param) {
        Post(id, sender, &typeid(T), &param);
    }
    template <class T>
    void PostEvent(EventID id, Sender sender, const T& param) {
        T copy = param;
        Post(id, sender, &typeid(T), &copy);
    }
    template <class T>
    void PostEvent(EventID id, Sender sender, T&& param) {
        T value = std::move(param);
        Post(id, sender, &typeid(T), &value);
    }
    void PostEvent(EventID id, Sender sender, const char* param) { PostEvent(id, sender, std::string(param)); }

    // Not used by the game; kept for tools and tests.
    void RemoveRedundancies();
    void ClearAllListener();
    int ListenerCount() const;  // ids with at least one callback
    int CallbackCount(EventID id) const;

    const char* TypeName() const override { return "EventDispatcher"; }
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        const std::type_info* type = nullptr;  // null: reads no payload
        std::function<void(Sender)> plain;
        std::function<void(Sender, void*)> typed;
        engine::Ref<engine::Component> owner;
        bool hasOwner = false;
        bool removed = false;
    };
    struct List {
        EventID id = EventID::None;
        // Each entry has its own place: a callback may register others while
        // it runs, and the list growing must not move the one running.
        std::vector<std::unique_ptr<Entry>> entries;
        int posting = 0;  // nested posts running over this list
        int live = 0;
        bool warnedUnheard = false;  // posts nobody hears are routine: told once
    };

    void Add(EventID id, Entry e, const engine::Component* owner);
    void Post(EventID id, Sender sender, const std::type_info* type, void* param);
    List* Find(EventID id);
    const List* Find(EventID id) const;
    void Compact(List& list);

    std::vector<List> lists_;  // indexed by id number
    static engine::Ref<EventDispatcher> s_instance;
};
