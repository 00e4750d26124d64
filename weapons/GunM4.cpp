/*
 * Pays for each shot or volley first, then fires it from the M4 bullet pool.
 */
#include "weapons/GunM4.h"

#include "weapons/BulletMachineGunM4.h"

REGISTER_COMPONENT(GunM4)

void GunM4::StockProjectiles() { StockBullets(&PoolingController::poolBulletMachineGunM4); }

void GunM4::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    FireStraight(&PoolingController::poolBulletMachineGunM4, attackData, true);
}

void GunM4::ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint, bool) {
    // The volley is paid for as a whole: if Spend refuses, none of it is fired.
    if (!Spend(numberCrossBullet)) return;
    FireCross(&PoolingController::poolBulletMachineGunM4, attackData, crossAimPoint);
}
