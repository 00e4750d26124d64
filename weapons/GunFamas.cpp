/*
 * Fires single shots without jitter and cross volleys, both from the Famas bullet pool.
 */
#include "weapons/GunFamas.h"

#include "weapons/BulletFamasGun.h"

REGISTER_COMPONENT(GunFamas)

void GunFamas::StockProjectiles() { StockBullets(&PoolingController::poolBulletFamasGun); }

void GunFamas::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    FireStraight(&PoolingController::poolBulletFamasGun, attackData, false);
}

void GunFamas::ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint, bool) {
    // The whole volley is paid for in one call, so a refusal fires no bullet at all.
    if (!Spend(numberCrossBullet)) return;
    FireCross(&PoolingController::poolBulletFamasGun, attackData, crossAimPoint);
}
