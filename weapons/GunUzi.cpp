/*
 * Fires Uzi bullets from their pool, with each shot or volley paid for before it leaves.
 */
#include "weapons/GunUzi.h"

#include "weapons/BulletUzi.h"

REGISTER_COMPONENT(GunUzi)

void GunUzi::StockProjectiles() { StockBullets(&PoolingController::poolBulletUzi); }

void GunUzi::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    FireStraight(&PoolingController::poolBulletUzi, attackData, true);
}

void GunUzi::ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint, bool) {
    // One payment covers all bullets of the volley, or none are fired.
    if (!Spend(numberCrossBullet)) return;
    FireCross(&PoolingController::poolBulletUzi, attackData, crossAimPoint);
}
