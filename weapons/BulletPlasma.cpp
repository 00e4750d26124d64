/*
 * Shows a medium explosion with sound at the point of impact, and returns the shot to its own
 * pool.
 */
#include "weapons/BulletPlasma.h"

#include "battle/PoolingController.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(BulletPlasma)

void BulletPlasma::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeMedium, transform()->position(), 0.3f, 0.5f, "sfx_explosive");
}

void BulletPlasma::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletPlasma.Store(this);
}
