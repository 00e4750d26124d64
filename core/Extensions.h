#pragma once
// Delayed actions on behalf of a component: they belong to it and never run
// once it is disabled or destroyed.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"

class Extensions {
public:
    // Calls back once after `time` seconds of game time (stalls at time scale 0).
    static engine::CoroutineId StartDelayAction(engine::Component* mono, std::function<void()> callback, float time);
    // Calls back once at the end of the current frame.
    static engine::CoroutineId StartActionEndOfFrame(engine::Component* mono, std::function<void()> callback);
    // Turns `transform` about z towards `target` by the fraction frame time x speed.
    static void FaceTo(engine::Transform* transform, engine::Vector2 target, float speed);

    static engine::Coroutine Delay(std::function<void()> callBack, float time);
    static engine::Coroutine DelayEndOfFrame(std::function<void()> callBack);
};
