/*
 * Forwards static calls to EventDispatcher::Instance(), fetched anew each time so no bus pointer
 * outlives its scene; the component passed in becomes the owner when registering and the sender
 * when posting.
 */
#pragma once
// The calls through which components reach their scene's bus.
#include "core/EventDispatcher.h"

class EventDispatcherExtension {
public:
    static void RegisterListener(engine::Component* sender, EventID id, std::function<void(engine::Component*)> cb) {
        EventDispatcher::Instance()->RegisterListener(id, std::move(cb), sender);
    }
    template <class T>
    static void RegisterListener(engine::Component* sender, EventID id,
                                 std::function<void(engine::Component*, T&)> cb) {
        EventDispatcher::Instance()->RegisterListener<T>(id, std::move(cb), sender);
    }
    static void PostEvent(engine::Component* sender, EventID id) { EventDispatcher::Instance()->PostEvent(id, sender); }
    template <class T>
    static void PostEvent(engine::Component* sender, EventID id, T&& param) {
        // Forwarding keeps the value category: a named non-const payload goes by reference, so the
        // caller sees listeners' changes, while a temporary is moved into a local.
        EventDispatcher::Instance()->PostEvent(id, sender, std::forward<T>(param));
    }
};
