/*
 * Runs a pooled spike from launch to return. Activate stores the attack and starts the hang timer,
 * ReadyDrop lets Move lower it, and OnHit deals the damage, shows the effect and calls Deactive.
 * Deactive resets the flag and the timer, stores the spike in its pool and posts the event that
 * counts it back.
 */
#include "weapons/Spike.h"

#include "battle/BaseUnit.h"
#include "battle/CameraFollow.h"
#include "battle/EffectController.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(Spike)

void Spike::Activate(const AttackData& data, engine::Vector2 position, float dropSpeed) {
    moveSpeed = dropSpeed;
    attackData = data;
    hasAttackData = true;
    // A reused spike must hang again before it falls.
    isReady = false;
    SetTagAndLayer();
    transform()->SetParent(nullptr, true);
    transform()->SetPosition({position.x, position.y, 0});
    gameObject()->SetActive(true);
    Invoke("ReadyDrop", kHangTime, [this] { ReadyDrop(); });
}

void Spike::Move() {
    if (!isReady) return;
    const engine::Vector2 up = transform()->up();
    const float d = moveSpeed * engine::Time::deltaTime;
    // With no rotation, speed 10 and a 0.02 s frame lower it by 0.2.
    transform()->Translate({-up.x * d, -up.y * d, 0});
}

void Spike::OnHit(engine::Collider2D* other) {
    if (other) {
        engine::GameObject* root = other->transform()->root()->gameObject();
        if (root->CompareTag(StaticValue::TAG_PLAYER) && GameController::Exists()) {
            if (BaseUnit* unit = GameController::Instance()->GetUnit(root)) {
                unit->TakeDamage(attackData);
                EventDispatcher::Instance()->PostEvent(EventID::BossMonkeySpikeHitPlayer, this);
            }
        }
    }
    // Reads the spike's position, so it runs before the spike goes back to the pool.
    SpawnHitEffect();
    Deactive();
}

void Spike::SpawnHitEffect() {
    EffectController::Instance()->SpawnParticleEffect(EffectObjectName::StoneRainExplosion, transform()->position());
    if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(0.15f, 0.35f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_explosive", 0);
}

void Spike::Deactive() {
    // Only a spike in play counts back: a second put-away must not end a
    // rain early.
    const bool wasOut = gameObject()->activeSelf();
    BaseBullet::Deactive();
    // A timer left from this use could otherwise release the next one before its hang time is
    // over.
    CancelInvoke("ReadyDrop");
    isReady = false;
    if (PoolingController::Exists()) PoolingController::Instance()->poolSpike.Store(this);
    if (wasOut) EventDispatcher::Instance()->PostEvent(EventID::BossMonkeySpikeDeactive, this);
}
