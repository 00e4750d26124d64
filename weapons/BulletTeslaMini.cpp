/*
 * Shows the Tesla Mini impact at the bolt's position, and pools the bolt after the base shutdown.
 */
#include "weapons/BulletTeslaMini.h"

#include "battle/PoolingController.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(BulletTeslaMini)

void BulletTeslaMini::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactTeslaMini, transform()->position());
}

void BulletTeslaMini::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletTeslaMini.Store(this);
}
