/*
 * Fires P100 bullets from their pool, one at a time or as a cross volley, after the ammunition is
 * paid.
 */
#include "weapons/GunP100.h"

#include "weapons/BulletP100.h"

REGISTER_COMPONENT(GunP100)

void GunP100::StockProjectiles() { StockBullets(&PoolingController::poolBulletP100); }

void GunP100::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    FireStraight(&PoolingController::poolBulletP100, attackData, true);
}

void GunP100::ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint, bool) {
    // Costs numberCrossBullet rounds up front, all or nothing.
    if (!Spend(numberCrossBullet)) return;
    FireCross(&PoolingController::poolBulletP100, attackData, crossAimPoint);
}
