/*
 * Fires a pooled shotgun bullet and shakes the camera; a shot that cannot pay its one unit of
 * ammunition does neither.
 */
#include "weapons/Shotgun.h"

#include "battle/CameraFollow.h"
#include "weapons/BulletShotgun.h"

REGISTER_COMPONENT(Shotgun)

void Shotgun::StockProjectiles() { StockBullets(&PoolingController::poolBulletShotgun); }

void Shotgun::ReleaseBullet(const AttackData& attackData) {
    if (!Spend(1)) return;
    FireStraight(&PoolingController::poolBulletShotgun, attackData, false);
    if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(0.15f, 0.2f);
}
