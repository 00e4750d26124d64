/*
 * Launches, steers and detonates the shell. Active places it at the start point, fixes the
 * destination and works out a launch speed from the flat distance, gravity and throw angle; Move
 * then turns it toward that stored point. OnHit shares splash damage among player units in the
 * radius, shows the explosion and returns the shell to its pool.
 */
#include "weapons/BulletTankCannon.h"

#include <algorithm>
#include <cmath>

#include "battle/BaseUnit.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "core/MathUtils.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "weapons/ImpactFx.h"
#include "weapons/Steering.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(BulletTankCannon)

void BulletTankCannon::Active(const AttackData& data, engine::Transform* startPoint, engine::Transform* endPoint,
                              engine::Vector2 throwDirection) {
    attackData = data;
    hasAttackData = true;
    if (startPoint) {
        transform()->SetPosition(startPoint->position());
        transform()->SetRotation(startPoint->rotation());
    }
    const engine::Vector3 start = transform()->position();
    // The end point is read once, so the aim does not follow a target that moves later. Without
    // one the destination is the start itself and the flat distance is 0.
    destinationRocket = endPoint ? endPoint->position() : start;
    SetTagAndLayer();
    gameObject()->SetActive(true);
    // The height between the two points does not enter the speed.
    const engine::Vector3 flat = MathUtils::ProjectVectorOnPlane(
        {0, 1, 0}, {destinationRocket.x - start.x, destinationRocket.y - start.y, destinationRocket.z - start.z});
    const float d = std::sqrt(flat.x * flat.x + flat.y * flat.y + flat.z * flat.z);
    // The angle is measured from the horizontal on the throw's own side, so (1, 1) and (-1, 1)
    // both give about 0.785 radians.
    const engine::Vector2 axis = throwDirection.x > 0 ? engine::Vector2{1, 0} : engine::Vector2{-1, 0};
    const float len = std::hypot(throwDirection.x, throwDirection.y);
    float theta = 0;
    if (len > 0) {
        // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents that.
        const float c = std::clamp((throwDirection.x * axis.x + throwDirection.y * axis.y) / len, -1.0f, 1.0f);
        theta = std::acos(c);
    }
    const engine::Vector2 g2 = engine::Physics2D::gravity();
    const float g = std::hypot(g2.x, g2.y);
    float speed = MathUtils::CalculateLaunchSpeed(d, 0, g, theta);
    // An infinite or NaN speed becomes 0 before it can reach the body's velocity.
    if (!std::isfinite(speed)) speed = 0;
    if (rigid) rigid->SetVelocity({throwDirection.x * speed, throwDirection.y * speed});
}

void BulletTankCannon::Move() {
    Steering::TurnToward(transform(), destinationRocket, 4 * engine::Time::deltaTime);
    const engine::Vector2 r = transform()->right();
    const float k = moveSpeed * engine::Time::deltaTime;
    transform()->Translate({r.x * k, r.y * k, 0});
}

void BulletTankCannon::OnHit(engine::Collider2D*) {
    GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
    const engine::Vector3 p = transform()->position();
    const float radius = attackData.radiusDealDamage;
    const float shotDamage = attackData.damage;
    // The array holds five colliders, so one blast looks at five at most.
    const int n = engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, radius, victims, layerVictim);
    for (int i = 0; gc && i < n; ++i) {
        BaseUnit* u = gc->FindUnit(victims[i]->transform()->root()->gameObject());
        if (!u || !u->CompareTag(StaticValue::TAG_PLAYER)) continue;
        engine::Transform* c = u->BodyCenterPoint();
        const engine::Vector3 at = c ? c->position() : u->transform()->position();
        // The factor is applied to the saved shot damage, not to the last scaled value: with 100
        // damage and two units at factor 0.5, both take 50 instead of 50 and 25.
        attackData.damage = shotDamage * WeaponDataCheck::SplashFactor(std::hypot(at.x - p.x, at.y - p.y), radius);
        u->TakeDamage(attackData);
    }
    // Drops the collider pointers so that the pooled shell keeps none from this blast.
    victims.fill(nullptr);
    SpawnHitEffect();
    Deactive();
}

void BulletTankCannon::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeMedium, transform()->position(), 0.15f, 0.35f);
    if (soundExplode)
        if (SoundManager* sm = SoundManager::Instance()) sm->PlaySfx(soundExplode, 0);
}

void BulletTankCannon::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletTankCannon.Store(this);
}
