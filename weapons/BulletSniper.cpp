/*
 * Shows a small explosion where the bullet hits, and returns it to its own pool when put away.
 */
#include "weapons/BulletSniper.h"

#include "battle/PoolingController.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(BulletSniper)

void BulletSniper::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeSmall, transform()->position());
}

void BulletSniper::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletSniper.Store(this);
}
