/*
 * Carries one shot from release to impact. Active copies the attack data, marks the bullet with
 * its attacker's side and places it; Update then moves it until a hit, its lifetime or the screen
 * edge ends the flight through Deactive. The tag chosen at release decides in OnHit which side can
 * be hurt. Putting away switches the object off without destroying it, so it can be activated
 * again.
 */
#include "battle/BaseBullet.h"

#include "battle/BaseUnit.h"
#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/GameController.h"
#include "core/EventDispatcherExtension.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(BaseBullet)

void BaseBullet::DeclareFields(engine::Fields<BaseBullet>& f) {
    f.Add("isTrackingLifeTime", &BaseBullet::isTrackingLifeTime)
        .Add("isDeactiveWhenOutScreen", &BaseBullet::isDeactiveWhenOutScreen)
        .Add("lifeTime", &BaseBullet::lifeTime)
        .Add("moveSpeed", &BaseBullet::moveSpeed);
}

namespace {
// Searches the world when no instance is registered. The search can come up empty, so both finders
// below test for null.
GameController* Root() {
    return GameController::Exists() ? GameController::Instance()
                                    : engine::World::Get().FindObjectOfType<GameController>();
}
}  // namespace

BaseUnit* BaseBullet::FindEnemyUnit(engine::Collider2D* other) {
    if (!other) return nullptr;
    GameController* gc = Root();
    if (!gc) return nullptr;
    engine::GameObject* own = other->gameObject();
    // Body parts and obstacles are looked up by the collider's own object, and this has to come
    // before the root test: a part below an enemy's root would otherwise count as the whole enemy.
    if (own->CompareTag(StaticValue::TAG_ENEMY_BODY_PART) || own->CompareTag(StaticValue::TAG_DESTRUCTIBLE_OBSTACLE))
        return gc->GetUnit(own);
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (root->CompareTag(StaticValue::TAG_ENEMY)) return gc->GetUnit(root);
    return nullptr;
}

BaseUnit* BaseBullet::FindPlayerUnit(engine::Collider2D* other) {
    if (!other) return nullptr;
    GameController* gc = Root();
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (!gc || !root->CompareTag(StaticValue::TAG_PLAYER)) return nullptr;
    return gc->GetUnit(root);
}

bool BaseBullet::IsOutOfScreen(engine::Vector3 p) {
    CameraFollow* cam = CameraFollow::Find();
    // Without a camera or one of its edge markers nothing counts as outside, so bullets fly on.
    // The bottom is not tested either: a bullet below the view is still inside.
    if (!cam || !cam->left || !cam->right || !cam->top) return false;
    return p.x < cam->left->position().x - kOutOfScreenMargin || p.x > cam->right->position().x + kOutOfScreenMargin ||
           p.y > cam->top->position().y + kOutOfScreenMargin;
}

void BaseBullet::Awake() {
    if (!rigid) rigid = GetComponent<engine::Rigidbody2D>();
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void BaseBullet::Update() {
    Move();
    TrackingDeactive();
}

void BaseBullet::Move() {
    const engine::Vector2 r = transform()->right();
    // Scaled by the frame time, so speed does not depend on the frame rate: speed 20 over 0.016 s
    // is a step of 0.32.
    const float d = moveSpeed * engine::Time::deltaTime;
    transform()->Translate({r.x * d, r.y * d, 0});
}

void BaseBullet::TrackingDeactive() {
    // Outside Survival the lifetime does not count even when tracking is on; there a hit or the
    // screen edge ends the flight. The return below keeps the bullet from being put away twice in
    // one frame.
    if (isTrackingLifeTime && GameData::mode == GameMode::Survival) {
        timerLifeTime += engine::Time::deltaTime;
        if (timerLifeTime >= lifeTime) {
            timerLifeTime = 0;
            Deactive();
            return;
        }
    }
    if (isDeactiveWhenOutScreen && IsOutOfScreen(transform()->position())) Deactive();
}

void BaseBullet::OnTriggerEnter2D(engine::Collider2D* other) {
    // A contact reported in the same step as the put-away must not hit again.
    if (!gameObject()->activeInHierarchy()) return;
    OnHit(other);
}

// Damage depends on the tag, but the impact effect and the put-away do not: a bullet that touches
// a wall, or carries the neutral tag, hurts nobody and is still spent. The event goes out only for
// a hit on the player, after the damage.
void BaseBullet::OnHit(engine::Collider2D* other) {
    if (CompareTag(StaticValue::TAG_BULLET_DUDOD)) {
        if (BaseUnit* unit = FindEnemyUnit(other)) unit->TakeDamage(attackData);
    } else if (CompareTag(StaticValue::TAG_BULLET_ENEMY)) {
        if (BaseUnit* unit = FindPlayerUnit(other)) {
            unit->TakeDamage(attackData);
            EventDispatcherExtension::PostEvent(this, EventID::EnemyShootHitPlayer, attackData);
        }
    }
    SpawnHitEffect();
    Deactive();
}

void BaseBullet::SpawnHitEffect() {
    EffectController::Instance()->SpawnParticleEffect(EffectObjectName::BulletImpactNormal, transform()->position());
}

// The attacker's tag picks the side. An attacker that is gone, or belongs to neither side, gives
// the neutral tag.
void BaseBullet::SetTagAndLayer() {
    if (!hasAttackData) return;
    BaseUnit* attacker = attackData.attacker.get();
    engine::GameObject* go = gameObject();
    if (attacker && attacker->CompareTag(StaticValue::TAG_PLAYER)) {
        go->SetTag(StaticValue::TAG_BULLET_DUDOD);
        go->SetLayer(StaticValue::LAYER_BULLET_DUDOD());
    } else if (attacker && attacker->CompareTag(StaticValue::TAG_ENEMY)) {
        go->SetTag(StaticValue::TAG_BULLET_ENEMY);
        go->SetLayer(StaticValue::LAYER_BULLET_ENEMY());
    } else {
        go->SetTag(StaticValue::TAG_NONE);
        go->SetLayer(StaticValue::LAYER_DEFAULT());
    }
}

void BaseBullet::Active(const AttackData* data, engine::Transform* releasePoint, float speed,
                        engine::Transform* parent) {
    moveSpeed = speed;
    hasAttackData = data != nullptr;
    // Copied so that the bullet has its own record in flight. This must precede SetTagAndLayer,
    // which reads the attacker from it.
    if (data) attackData = *data;
    SetTagAndLayer();
    if (releasePoint) {
        transform()->SetPosition(releasePoint->position());
        transform()->SetRotation(releasePoint->rotation());
    }
    transform()->SetParent(parent, true);
    // Switched on last, once side, position and parent are set, so no update or contact sees a
    // half-prepared bullet.
    gameObject()->SetActive(true);
}

void BaseBullet::Deactive() {
    // Reset here so that the next flight starts with its full lifetime, whatever ended this one.
    timerLifeTime = 0;
    gameObject()->SetActive(false);
}
