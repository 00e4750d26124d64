/*
 * Shows a small explosion where the bullet hits, and returns it to its own pool when put away.
 */
#include "weapons/BulletScarHGun.h"

#include "battle/PoolingController.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(BulletScarHGun)

void BulletScarHGun::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeSmall, transform()->position());
}

void BulletScarHGun::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletScarHGun.Store(this);
}
