/*
 * Gives a breakable obstacle its own place in the unit registry, its damage and blink, and its
 * destruction. Start detaches it from the map and registers it; hits then lower its health until
 * Die runs the effect, the optional blast and the removal. A blast calls TakeDamage on its
 * neighbours, so one obstacle's Die can run inside another's, and the dead flag set at the start
 * of Die is what ends such a chain.
 */
#include "campaign/DestructibleUnit.h"

#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/GameController.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

REGISTER_COMPONENT(DestructibleUnit)

void DestructibleUnit::LoadScriptableObject() {
    if (!statsPath.empty()) baseStats = SO_BaseUnitStats::Load(statsPath);
}

void DestructibleUnit::Start() {
    if (!render) render = GetComponent<engine::SpriteRenderer>();
    // Units are looked up by the root of the collider that was hit, so the obstacle has to be a
    // root itself; left under the map, that lookup would yield the map's root. The old root is
    // remembered before the parent is cleared.
    if (engine::Transform* parent = transform()->parent()) {
        home_ = parent->root()->gameObject();
        hadHome_ = true;
        transform()->SetParent(nullptr);
    }
    if (!baseStats) LoadScriptableObject();
    stats.Init(baseStats);
    if (GameController::Exists()) GameController::Instance()->AddUnit(gameObject(), this);
}

void DestructibleUnit::UnitUpdate() {
    // hadHome_ tells an obstacle whose map has gone from one that had no parent to begin with;
    // both have an empty home_.
    if (hadHome_ && !home_) {
        hadHome_ = false;
        // A dead obstacle was already taken off the controller in Die.
        if (!isDead && GameController::Exists()) GameController::Instance()->RemoveUnit(gameObject());
        engine::GameObject::Destroy(gameObject());
    }
}

void DestructibleUnit::TakeDamage(const AttackData& attackData) {
    if (isDead) return;
    // Hits from an attacker that has died are dropped, except a blast, whose sender is dead by the
    // time it lands.
    if (attackData.IsAttackerDead() && !attackData.isObstacleBlast) return;
    stats.AdjustStats(-attackData.damage, StatsType::Hp);
    EffectTakeDamage();
    if (stats.hp <= 0) Die();
}

void DestructibleUnit::EffectTakeDamage() {
    engine::SpriteRenderer* sprite = render.get();
    // One blink runs at a time: a hit during the 0.1 s fade to red still hurts but starts no
    // second tween.
    if (!sprite || isBlinkingEffect) return;
    isBlinkingEffect = true;
    engine::Ref<engine::SpriteRenderer> ref(sprite);
    engine::Tween::ToColor(
        this, [ref] { return ref ? ref->color : engine::Color::White(); },
        [ref](engine::Color c) {
            if (ref) ref->color = c;
        },
        engine::Color(1, 0, 0, 1), 0.1f)
        .OnComplete([this] { ChangeColorToDefault(); });
}

void DestructibleUnit::ChangeColorToDefault() {
    if (engine::SpriteRenderer* sprite = render.get()) sprite->color = engine::Color::White();
    isBlinkingEffect = false;
}

void DestructibleUnit::Die() {
    BaseUnit::Die();  // dead first: the chain below never comes back here
    const engine::Vector3 p = transform()->position();
    if (EffectController* fx = EffectController::Instance())
        fx->SpawnParticleEffect(destructEffect, {p.x, p.y + yOffsetSpawnEffect, p.z});
    if (isDealDamageAround) {
        AttackData blast = GetCurentAttackData();
        // Without this mark the neighbours' TakeDamage would refuse the hit, as this obstacle is
        // dead by now.
        blast.isObstacleBlast = true;
        // The array's size limits a blast to five colliders, whatever their tags.
        const int n = engine::Physics2D::OverlapCircleNonAlloc({p.x, p.y}, kBlastRadius, victims, layerVictimExplode);
        GameController* gc = GameController::Exists() ? GameController::Instance() : nullptr;
        for (int i = 0; i < n && gc; ++i) {
            engine::Collider2D* other = victims[static_cast<size_t>(i)];
            victims[static_cast<size_t>(i)] = nullptr;
            if (!other) continue;
            engine::GameObject* root = other->transform()->root()->gameObject();
            if (!root->CompareTag(StaticValue::TAG_ENEMY) && !root->CompareTag(StaticValue::TAG_DESTRUCTIBLE_OBSTACLE))
                continue;
            BaseUnit* unit = gc->FindUnit(root);
            if (!unit || unit == this) continue;
            // If this kills barrel B, B's own blast runs here, inside the loop. B fills its own
            // victims array, so this one stays intact, and its hit on this obstacle returns at the
            // isDead check.
            unit->TakeDamage(blast);
        }
        if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(0.15f, 0.3f);
    }
    gameObject()->SetActive(false);
    if (GameController::Exists()) GameController::Instance()->RemoveUnit(gameObject());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_explosive");
}
