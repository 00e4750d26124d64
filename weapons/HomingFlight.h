#pragma once
// The homing flight of the bazooka shot and the helicopter's missile: after
// a delay, steer toward the target at most once per `delaySeek` for
// `timeOutChase` seconds; always move along the facing.
#include "engine/core/Transform.h"

class HomingFlight {
public:
    static void Step(engine::Transform* self, engine::Transform* target, float moveSpeed, float turnSpeed,
                     float delayBeforeChase, float delaySeek, float timeOutChase, float& timer, float& timerSeek,
                     float& countTimeOutChase);
};
