/*
 * Fires Scar-H bullets from their pool, singly or as a cross volley, once Spend has accepted the
 * cost.
 */
#include "weapons/GunScarH.h"

#include "weapons/BulletScarHGun.h"

REGISTER_COMPONENT(GunScarH)

void GunScarH::StockProjectiles() { StockBullets(&PoolingController::poolBulletScarHGun); }

void GunScarH::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    FireStraight(&PoolingController::poolBulletScarHGun, attackData, false);
}

void GunScarH::ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint, bool) {
    // A refusal here drops the whole volley, not just the unpaid part.
    if (!Spend(numberCrossBullet)) return;
    FireCross(&PoolingController::poolBulletScarHGun, attackData, crossAimPoint);
}
