/*
 * Spends one round and sends a single sniper bullet from its pool; with no ammunition nothing is
 * fired.
 */
#include "weapons/GunSniperRifle.h"

#include "weapons/BulletSniperRifle.h"

REGISTER_COMPONENT(GunSniperRifle)

void GunSniperRifle::StockProjectiles() { StockBullets(&PoolingController::poolBulletSniperRifle); }

void GunSniperRifle::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    FireStraight(&PoolingController::poolBulletSniperRifle, attackData, false);
}
