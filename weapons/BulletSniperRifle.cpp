#include "weapons/BulletSniperRifle.h"

#include "battle/BaseUnit.h"
#include "battle/PoolingController.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(BulletSniperRifle)

void BulletSniperRifle::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeSmall, transform()->position());
}

void BulletSniperRifle::Active(const AttackData* data, engine::Transform* releasePoint, float speed,
                               engine::Transform* parent) {
    BaseBullet::Active(data, releasePoint, speed, parent);
    hitEnemies = 0;
}

void BulletSniperRifle::OnHit(engine::Collider2D* other) {
    if (BaseUnit* unit = FindEnemyUnit(other)) {
        attackData.damage *= 1.0f - 0.15f * static_cast<float>(hitEnemies);
        unit->TakeDamage(attackData);
        if (++hitEnemies >= kMaxVictims) Deactive();
    }
    SpawnHitEffect();
}

void BulletSniperRifle::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletSniperRifle.Store(this);
}
