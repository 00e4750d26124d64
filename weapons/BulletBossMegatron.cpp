/*
 * Shows a medium explosion with sound where the shot hits, and stores the shot in its own pool
 * when put away.
 */
#include "weapons/BulletBossMegatron.h"

#include "battle/PoolingController.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(BulletBossMegatron)

void BulletBossMegatron::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeMedium, transform()->position(), 0.3f, 0.5f, "sfx_explosive");
}

void BulletBossMegatron::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletBossMegatron.Store(this);
}
