/*
 * Launches one pooled homing rocket per unit of ammunition, with the splash radius taken from the
 * stats asset.
 */
#include "weapons/GunRocketChaser.h"

#include "weapons/BulletRocketChaser.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(GunRocketChaser)

void GunRocketChaser::StockProjectiles() { StockBullets(&PoolingController::poolBulletRocketChaser); }

void GunRocketChaser::LoadScriptableObject() {
    LoadStatsAsset();
    // The radius is passed as its own fallback because ReleaseBullet reads it straight from the
    // asset.
    if (const auto* s = StatsAs<SO_GunRocketChaserStats>())
        WeaponDataCheck::Above(s->RadiusDealDamage(), WeaponDataCheck::kMinSplashRadius, s->RadiusDealDamage(),
                               StatsPath(level), "_radiusDealDamage");
}

void GunRocketChaser::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    if (BulletRocketChaser* rocket = TakeProjectile(&PoolingController::poolBulletRocketChaser)) {
        // A copy, so the radius is set for this rocket alone; with no stats asset the caller's
        // radius stays.
        AttackData shot = attackData;
        if (const auto* s = StatsAs<SO_GunRocketChaserStats>()) shot.radiusDealDamage = s->RadiusDealDamage();
        engine::Transform* ready = rocketReadyPosition ? rocketReadyPosition.get() : firePoint.get();
        const engine::Vector3 rp = ready ? ready->position() : transform()->position();
        rocket->Active(shot, firePoint ? firePoint.get() : transform(), {rp.x, rp.y}, bulletSpeed, nullptr);
    }
    ActiveMuzzle();
}
