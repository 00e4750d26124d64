/*
 * Counts the units a bullet has pierced, weakens it after each and puts it away at the limit.
 */
#include "weapons/BulletAWP.h"

#include "battle/BaseUnit.h"
#include "battle/PoolingController.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(BulletAWP)

void BulletAWP::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeSmall, transform()->position());
}

void BulletAWP::Active(const AttackData* data, engine::Transform* releasePoint, float speed,
                       engine::Transform* parent) {
    BaseBullet::Active(data, releasePoint, speed, parent);
    // A bullet reused from the pool would otherwise start with its last flight's count.
    hitEnemies = 0;
}

void BulletAWP::OnHit(engine::Collider2D* other) {
    if (BaseUnit* unit = FindEnemyUnit(other)) {
        // The factor works on damage already reduced by earlier hits: 200 becomes 200, then 170,
        // then 119.
        attackData.damage *= 1.0f - 0.15f * static_cast<float>(hitEnemies);
        unit->TakeDamage(attackData);
        if (++hitEnemies >= kMaxVictims) Deactive();
    }
    SpawnHitEffect();
}

void BulletAWP::Deactive() {
    BaseBullet::Deactive();
    StoreInPool();
}

void BulletAWP::StoreInPool() { PoolingController::Instance()->poolBulletAWP.Store(this); }
