/*
 * Checks the loaded tick and range, then fires one ball per round spent. Loading only checks these
 * values, so ReleaseBullet picks the fallbacks itself on each shot.
 */
#include "weapons/GunFireBall.h"

#include "weapons/FireBall.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(GunFireBall)

void GunFireBall::StockProjectiles() { StockBullets(&PoolingController::poolBulletFireBall); }

void GunFireBall::LoadScriptableObject() {
    LoadStatsAsset();
    const auto* s = StatsAs<SO_GunFireBallStats>();
    if (!s) return;
    WeaponDataCheck::Above(s->TimeApplyDamage(), 0, kFallbackTick, StatsPath(level), "_timeApplyDamage");
    WeaponDataCheck::Above(s->Distance(), 0, kFallbackDistance, StatsPath(level), "_distance");
}

void GunFireBall::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    if (FireBall* ball = TakeProjectile(&PoolingController::poolBulletFireBall)) {
        const auto* s = StatsAs<SO_GunFireBallStats>();
        // A missing asset or a value of 0 or less gives a 0.2 s tick, and likewise a range of 8
        // below.
        const float tick = s && s->TimeApplyDamage() > 0 ? s->TimeApplyDamage() : kFallbackTick;
        const float range = s && s->Distance() > 0 ? s->Distance() : kFallbackDistance;
        // The null parent keeps the ball from moving along with the gun.
        ball->Active(attackData, firePoint ? firePoint.get() : transform(), bulletSpeed, tick, range, nullptr);
    }
    ActiveMuzzle();
}
