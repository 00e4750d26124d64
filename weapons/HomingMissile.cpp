/*
 * Leaves the missile's steering to HomingFlight and its explosion to ImpactFx, and returns it to
 * its pool when it is done.
 */
#include "weapons/HomingMissile.h"

#include "battle/PoolingController.h"
#include "weapons/HomingFlight.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(HomingMissile)

void HomingMissile::Move() {
    HomingFlight::Step(transform(), target.get(), moveSpeed, turnSpeed, delayBeforeChase, delaySeek, timeOutChase,
                       timer, timerSeek, countTimeOutChase);
}

// Adds to the present rotation, so calls build up: index 1 twice gives 90 degrees.
void HomingMissile::Rotate(int index) { transform()->SetRotation(transform()->rotation() + 45.0f * index); }

void HomingMissile::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeMedium, transform()->position(), 0.15f, 0.35f, "sfx_explosive");
}

void HomingMissile::Deactive() {
    BaseBullet::Deactive();
    // Cleared before storing, so the next launch gets its full delay and chase time.
    countTimeOutChase = 0;
    timer = 0;
    PoolingController::Instance()->poolHomingMissile.Store(this);
}
