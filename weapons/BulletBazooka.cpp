/*
 * Passes the shot's settings and timers to HomingFlight on each Move, and shows a medium explosion
 * on impact.
 */
#include "weapons/BulletBazooka.h"

#include "battle/PoolingController.h"
#include "weapons/HomingFlight.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(BulletBazooka)

void BulletBazooka::Move() {
    HomingFlight::Step(transform(), target.get(), moveSpeed, turnSpeed, delayBeforeChase, delaySeek, timeOutChase,
                       timer, timerSeek, countTimeOutChase);
}

void BulletBazooka::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeMedium, transform()->position(), 0.15f, 0.35f, "sfx_explosive");
}

void BulletBazooka::Deactive() {
    BaseBullet::Deactive();
    // Zeroed before storing, so that a reused shot waits its full delay and gets its full chase
    // time again.
    timer = 0;
    countTimeOutChase = 0;
    PoolingController::Instance()->poolBulletBazooka.Store(this);
}
