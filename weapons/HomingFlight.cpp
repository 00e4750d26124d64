/*
 * Moves a projectile by one frame: it waits, then chases, then flies straight on. The timers
 * belong to the caller, who must reset them before reuse.
 */
#include "weapons/HomingFlight.h"

#include "engine/core/Time.h"
#include "weapons/Steering.h"

void HomingFlight::Step(engine::Transform* self, engine::Transform* target, float moveSpeed, float turnSpeed,
                        float delayBeforeChase, float delaySeek, float timeOutChase, float& timer, float& timerSeek,
                        float& countTimeOutChase) {
    const float dt = engine::Time::deltaTime;
    if (timer < delayBeforeChase) {
        timer += dt;
    } else if (target && countTimeOutChase < timeOutChase) {
        countTimeOutChase += dt;
        timerSeek += dt;
        if (timerSeek > delaySeek) {
            timerSeek = 0;
            Steering::TurnToward(self, target->position(), turnSpeed * dt);
        }
    }
    // Read after steering, so the move already follows the new heading in the same frame.
    const engine::Vector2 r = self->right();
    self->Translate({r.x * moveSpeed * dt, r.y * moveSpeed * dt, 0});
}
