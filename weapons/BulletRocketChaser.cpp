/*
 * Flies the rocket in two stages and deals its damage on contact. Active loads the shot; the first
 * Move then starts a tween to the ready point, and further calls do nothing until it ends. OnReady
 * picks the target once, after which Move steers toward it, or flies straight on without one.
 * OnHit hurts one unit or all it finds in the blast, shows the explosion and puts the rocket away.
 */
#include "weapons/BulletRocketChaser.h"

#include <cmath>

#include "battle/BaseUnit.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "core/StaticValue.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "weapons/ImpactFx.h"
#include "weapons/RegisteredUnits.h"
#include "weapons/Steering.h"
#include "weapons/WeaponDataCheck.h"

REGISTER_COMPONENT(BulletRocketChaser)

namespace {
// Falls back to the unit's own position when it has no centre point. The unit must not be null.
engine::Vector3 CenterOf(BaseUnit* u) {
    engine::Transform* c = u->BodyCenterPoint();
    return c ? c->position() : u->transform()->position();
}
}  // namespace

void BulletRocketChaser::Active(const AttackData& data, engine::Transform* releasePoint, engine::Vector2 ready,
                                float speed, engine::Transform* parent) {
    target = nullptr;
    attackData = data;
    hasAttackData = true;
    readyPosition = ready;
    moveSpeed = speed;
    if (releasePoint) {
        transform()->SetPosition(releasePoint->position());
        transform()->SetRotation(releasePoint->rotation());
    }
    transform()->SetParent(parent, true);
    isReady = false;
    isPreparing = true;
    isFacingRight = releasePoint ? ready.x > releasePoint->position().x : true;
    gameObject()->SetActive(true);
}

void BulletRocketChaser::Move() {
    if (isReady) {
        if (target) Steering::TurnToward(transform(), target->position(), turnSpeed * engine::Time::deltaTime);
        const engine::Vector2 r = transform()->right();
        const float d = moveSpeed * engine::Time::deltaTime;
        transform()->Translate({r.x * d, r.y * d, 0});
        return;
    }
    if (!isPreparing) return;
    // Cleared first, so that the rise starts only once per shot.
    isPreparing = false;
    // Owned by the rocket, so that Deactive can find and kill it.
    engine::Tween::Move(transform(), readyPosition, kRiseTime).SetOwner(this).OnComplete([this] { OnReady(); });
}

void BulletRocketChaser::OnReady() {
    isReady = true;
    BaseUnit* nearest = GetNearestEnemy();
    target = nearest ? nearest->BodyCenterPoint() : nullptr;
    // A unit without a centre point is still chased, by its own transform.
    if (nearest && !target) target = nearest->transform();
}

BaseUnit* BulletRocketChaser::GetNearestEnemy() {
    RegisteredUnits::Collect(units_);
    const engine::Vector3 p = transform()->position();
    BaseUnit* best = nullptr;
    // Starting from the limit builds the range into the search: a unit at exactly 15 counts, one
    // at 15.1 doesn't.
    float bestD = kChaseRange;
    for (BaseUnit* u : units_) {
        if (!u->CompareTag(StaticValue::TAG_ENEMY) || u->isDead) continue;
        const engine::Vector3 c = CenterOf(u);
        const float d = std::hypot(c.x - p.x, c.y - p.y);
        // At equal distances the later unit wins.
        if (d <= bestD) {
            bestD = d;
            best = u;
        }
    }
    return best;
}

void BulletRocketChaser::OnHit(engine::Collider2D* other) {
    GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
    engine::GameObject* own = other ? other->gameObject() : nullptr;
    // A hit on a body part hurts only the unit registered for that part, at full damage and
    // without splash.
    if (gc && own && own->CompareTag(StaticValue::TAG_ENEMY_BODY_PART)) {
        if (BaseUnit* u = gc->GetUnit(own)) u->TakeDamage(attackData);
    } else if (gc && own && other->transform()->root()->gameObject()->CompareTag(StaticValue::TAG_ENEMY)) {
        const engine::Vector3 p = transform()->position();
        const float radius = attackData.radiusDealDamage;
        // Kept aside because the loop overwrites attackData.damage; each share must be worked out
        // from the full shot, not from the previous victim's share.
        const float shotDamage = attackData.damage;
        const int n = engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, radius, victims, layerVictim);
        for (int i = 0; i < n; ++i) {
            engine::Collider2D* c = victims[i];
            // Body parts are left out of the splash; units are looked up through the root object
            // of their other colliders.
            if (!c || c->gameObject()->CompareTag(StaticValue::TAG_ENEMY_BODY_PART)) continue;
            BaseUnit* u = gc->GetUnit(c->transform()->root()->gameObject());
            if (!u) continue;
            const engine::Vector3 at = CenterOf(u);
            attackData.damage = shotDamage * WeaponDataCheck::SplashFactor(std::hypot(at.x - p.x, at.y - p.y), radius);
            u->TakeDamage(attackData);
        }
        victims.fill(nullptr);
    }
    // A contact that matched neither case still ends in an explosion, but hurts nobody.
    SpawnHitEffect();
    Deactive();
}

void BulletRocketChaser::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactExplodeMedium, transform()->position(), 0, 0, "sfx_explosive");
}

void BulletRocketChaser::Deactive() {
    // Stops a rise still under way; otherwise its end would call OnReady on a rocket already back
    // in the pool.
    engine::Tween::Kill(this);
    BaseBullet::Deactive();
    target = nullptr;
    PoolingController::Instance()->poolBulletRocketChaser.Store(this);
}
