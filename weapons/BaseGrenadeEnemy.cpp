/*
 * Launches an enemy grenade on a computed arc and ends its flight in one of two ways: Update puts
 * it away outside the camera's edges, or a contact with a non-enemy calls Explode, which hurts
 * player units and then puts it away. Both ends go through Deactive, which returns it to the pool.
 * Active must run before each flight, as it resets isExploding and replaces the attack data and
 * velocity.
 */
#include "weapons/BaseGrenadeEnemy.h"

#include <algorithm>
#include <cmath>

#include "battle/BaseUnit.h"
#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "core/MathUtils.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

REGISTER_COMPONENT(BaseGrenadeEnemy)

void BaseGrenadeEnemy::Awake() {
    if (!rigid) rigid = GetComponent<engine::Rigidbody2D>();
}

float BaseGrenadeEnemy::DamageFactor(float d, float radius) {
    // A radius of 0.5 or less has no falloff band: full damage everywhere.
    if (radius <= 0.5f) return 1.0f;
    // Damage is full up to 0.5 units and falls evenly to 60% at the edge. With radius 2.5 and
    // distance 1.5 the band is half crossed, so the factor is 1 - 0.4 * 0.5 = 0.8.
    return 1.0f - 0.4f * std::clamp((d - 0.5f) / (radius - 0.5f), 0.0f, 1.0f);
}

void BaseGrenadeEnemy::Active(const AttackData& data, engine::Vector3 startPoint, engine::Vector3 endPoint,
                              engine::Vector2 throwDirection, engine::Transform* parent) {
    isExploding = false;
    attackData = data;
    transform()->SetPosition(startPoint);
    transform()->SetParent(parent, true);
    gameObject()->SetActive(true);

    // Projecting onto the ground plane removes the height difference: from (2, 5) to (8, 1) the
    // distance used is 6.
    const engine::Vector3 flat =
        MathUtils::ProjectVectorOnPlane({0, 1, 0}, {endPoint.x - startPoint.x, endPoint.y - startPoint.y, 0});
    const float d = std::sqrt(flat.x * flat.x + flat.z * flat.z);
    const float g = std::sqrt(engine::Physics2D::gravity().x * engine::Physics2D::gravity().x +
                              engine::Physics2D::gravity().y * engine::Physics2D::gravity().y);
    engine::Vector2 dir = throwDirection;
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    float speed = 0;
    // A zero or non-finite direction cannot be normalised; speed then stays 0 and the fallback
    // below takes over.
    if (len > 0 && std::isfinite(len)) {
        dir = {dir.x / len, dir.y / len};
        // The absolute x gives the same elevation for throws to either side, while dir keeps the
        // sign.
        const float angle = std::atan2(dir.y, std::fabs(dir.x));
        speed = MathUtils::CalculateLaunchSpeed(d, 0, g, angle);
    }
    // Written as a negation so that NaN is caught too.
    if (!(speed > 0) || !std::isfinite(speed)) {
        // No arc along the given direction: lob at 45 degrees, or drop.
        const float side = endPoint.x >= startPoint.x ? 1.0f : -1.0f;
        dir = {side * 0.70710678f, 0.70710678f};
        // At 45 degrees the range is speed squared over gravity, hence the root: 10 units at
        // gravity 9.81 need about 9.9. Within 0.01 units sideways the grenade just drops.
        speed = d > 0.01f ? std::sqrt(d * g) : 0.0f;
    }
    // Setting the velocity, not adding to it, discards what a reused body kept from its last
    // flight.
    if (engine::Rigidbody2D* body = rigid.get()) body->SetVelocity({dir.x * speed, dir.y * speed});
}

void BaseGrenadeEnemy::Update() {
    CameraFollow* cam = CameraFollow::Find();
    // With no camera or an edge missing there is nothing to test against, so the grenade flies on.
    if (!cam || !cam->left || !cam->right || !cam->top || !cam->bottom) return;
    const engine::Vector3 p = transform()->position();
    if (p.x < cam->left->position().x || p.x > cam->right->position().x || p.y < cam->bottom->position().y ||
        p.y > cam->top->position().y)
        Deactive();
}

void BaseGrenadeEnemy::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (isExploding || !gameObject()->activeInHierarchy()) return;
    engine::Collider2D* other = collision.collider;
    // Returns before isExploding is set, so brushing an enemy does not use up the explosion.
    if (other && other->transform()->root()->gameObject()->CompareTag(StaticValue::TAG_ENEMY)) return;
    isExploding = true;
    Explode();
}

void BaseGrenadeEnemy::Explode() {
    const engine::Vector3 at = transform()->position();
    const float radius = attackData.radiusDealDamage;
    const int found = engine::Physics2D::OverlapCircleNonAlloc({at.x, at.y}, radius,
                                                               std::span<engine::Collider2D*>(victims), layerVictim);
    // Without a game controller no unit can be looked up: nobody is hurt, but the grenade is still
    // put away and the effects still play.
    GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
    const float fullDamage = attackData.damage;
    // One hit per unit, however many of its colliders the circle takes in.
    std::array<BaseUnit*, kMaxVictims> hitUnits{};
    int hitCount = 0;
    for (int i = 0; i < found && gc; ++i) {
        engine::Collider2D* c = victims[static_cast<size_t>(i)];
        if (!c) continue;
        // Units are looked up by their root object, so a collider on a child part leads to the
        // same unit.
        engine::GameObject* root = c->transform()->root()->gameObject();
        BaseUnit* unit = gc->FindUnit(root);
        if (!unit || !root->CompareTag(StaticValue::TAG_PLAYER)) continue;
        if (std::find(hitUnits.begin(), hitUnits.begin() + hitCount, unit) != hitUnits.begin() + hitCount) continue;
        hitUnits[static_cast<size_t>(hitCount++)] = unit;
        const engine::Vector3 centre = unit->BodyCenterPoint()->position();
        const float dist = std::hypot(centre.x - at.x, centre.y - at.y);
        // Scaling a copy leaves attackData at full damage for the remaining victims.
        AttackData hit = attackData;
        hit.damage = fullDamage * DamageFactor(dist, radius);
        unit->TakeDamage(hit);
    }
    // Leaves no collider pointers behind while the grenade waits in the pool.
    victims.fill(nullptr);
    Deactive();
    EffectController::Instance()->SpawnParticleEffect(EffectObjectName::BulletImpactExplodeLarge, at);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_explosive");
    if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(0.15f, 0.35f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_explosive");
}

void BaseGrenadeEnemy::Deactive() {
    CancelInvoke();
    StopAllCoroutines();
    gameObject()->SetActive(false);
    // With no pool to return to, the grenade only stays hidden.
    if (PoolingController::Exists()) PoolingController::Instance()->poolBaseGrenadeEnemy.Store(this);
}
