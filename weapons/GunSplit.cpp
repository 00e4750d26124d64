/*
 * Launches one pooled bullet per round and hands it the damage for its later split.
 */
#include "weapons/GunSplit.h"

#include "weapons/BulletSplitGun.h"

REGISTER_COMPONENT(GunSplit)

void GunSplit::StockProjectiles() { StockBullets(&PoolingController::poolBulletSplitGun); }

void GunSplit::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    if (BulletSplitGun* bullet = TakeProjectile(&PoolingController::poolBulletSplitGun)) {
        // With no stats asset the split damage is 0, while the main hit keeps its attack data.
        const auto* s = StatsAs<SO_GunSplitStats>();
        bullet->Active(attackData, firePoint.get(), bulletSpeed, true, s ? s->DamageSplit() : 0, nullptr,
                       PoolingController::Instance()->groupBullet.get());
    }
    ActiveMuzzle();
}
