/*
 * Spends rounds before firing from the Bullpup pool: one for a single shot, numberCrossBullet for
 * a volley.
 */
#include "weapons/GunBullpup.h"

#include "weapons/BulletBullpup.h"

REGISTER_COMPONENT(GunBullpup)

void GunBullpup::StockProjectiles() { StockBullets(&PoolingController::poolBulletBullpup); }

void GunBullpup::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    // The true flag asks for the jitter; GunAWP and GunFamas pass false.
    FireStraight(&PoolingController::poolBulletBullpup, attackData, true);
}

void GunBullpup::ReleaseCrossBullets(const AttackData& attackData, engine::Transform* crossAimPoint, bool) {
    if (!Spend(numberCrossBullet)) return;
    FireCross(&PoolingController::poolBulletBullpup, attackData, crossAimPoint);
}
