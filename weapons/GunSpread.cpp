#include "weapons/GunSpread.h"

#include "weapons/BulletSpreadGun.h"

REGISTER_COMPONENT(GunSpread)

void GunSpread::StockProjectiles() { StockBullets(&PoolingController::poolBulletSpreadGun); }

void GunSpread::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    // With a step of 10 degrees the five bullets turn by -20, -10, 0, 10 and 20.
    for (int i = -2; i <= 2; ++i) {
        BulletSpreadGun* bullet = TakeProjectile(&PoolingController::poolBulletSpreadGun);
        // A missing bullet leaves a gap in the fan; the others still fly.
        if (!bullet) continue;
        bullet->Active(&attackData, firePoint.get(), bulletSpeed, nullptr);
        TurnBy(bullet->transform(), kFanStepDegrees * static_cast<float>(i));
    }
    ActiveMuzzle();
}
