/*
 * Shows a medium explosion with its sound at the shell's position, and pools the shell once the
 * base shutdown has run.
 */
#include "weapons/BulletTank.h"

#include "battle/PoolingController.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(BulletTank)

void BulletTank::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeMedium, transform()->position(), 0.15f, 0.35f, "sfx_explosive");
}

void BulletTank::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletTank.Store(this);
}
