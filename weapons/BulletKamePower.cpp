/*
 * Launches the ball at its charge's size, damages the first enemy unit it meets and picks the
 * blast by charge. The charge set in Active is kept until the hit, since SpawnHitEffect reads it
 * again.
 */
#include "weapons/BulletKamePower.h"

#include "battle/BaseUnit.h"
#include "battle/PoolingController.h"
#include "engine/GameObject.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(BulletKamePower)

void BulletKamePower::Active(const AttackData& data, engine::Transform* releasePoint, float speed, float charge,
                             engine::Transform* parent) {
    moveSpeed = speed;
    attackData = data;
    hasAttackData = true;
    percentCharge = charge;
    SetTagAndLayer();
    if (releasePoint) {
        transform()->SetPosition(releasePoint->position());
        transform()->SetRotation(releasePoint->rotation());
    }
    transform()->SetLocalScale({charge, charge, charge});
    transform()->SetParent(parent, true);
    // Switched on last, so that the ball has its damage, place and size before it goes live.
    gameObject()->SetActive(true);
}

void BulletKamePower::OnHit(engine::Collider2D* other) {
    BaseUnit* unit = FindEnemyUnit(other);
    // Contacts that belong to no enemy unit are ignored, so the ball flies on.
    if (!unit) return;
    unit->TakeDamage(attackData);
    SpawnHitEffect();
    Deactive();
}

void BulletKamePower::SpawnHitEffect() {
    const engine::Vector3 p = transform()->position();
    // Tested from the highest limit down: a charge of 0.95 gives the large blast, 0.8 the medium,
    // 0.5 the normal one.
    if (percentCharge >= 0.95f)
        ImpactFx::Show(EffectObjectName::BulletImpactExplodeLarge, p, 0.2f, 0.2f);
    else if (percentCharge >= 0.7f)
        ImpactFx::Show(EffectObjectName::BulletImpactExplodeMedium, p);
    else
        ImpactFx::Show(EffectObjectName::BulletImpactNormal, p);
}

void BulletKamePower::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletKamePower.Store(this);
}
