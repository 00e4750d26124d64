/*
 * Stocks and fires from the AWP bullet pool; a shot leaves only if one round can be spent.
 */
#include "weapons/GunAWP.h"

#include "weapons/BulletAWP.h"

REGISTER_COMPONENT(GunAWP)

void GunAWP::StockProjectiles() { StockBullets(&PoolingController::poolBulletAWP); }

void GunAWP::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    FireStraight(&PoolingController::poolBulletAWP, attackData, false);
}
