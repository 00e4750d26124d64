/*
 * Turns the hero's first landing into a timed blast: Arm starts the reddening, the charges' clips
 * and the timer side by side, and Explode ends with the bridge switched off.
 */
#include "campaign/ExplosiveBridge.h"

#include "battle/EffectController.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"

REGISTER_COMPONENT(ExplosiveBridge)

void ExplosiveBridge::Awake() {
    if (!sprite) sprite = GetComponent<engine::SpriteRenderer>();
}

void ExplosiveBridge::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.root || !collision.root->CompareTag(StaticValue::TAG_PLAYER)) return;
    Arm();
}

void ExplosiveBridge::Arm() {
    // The flag is not cleared again, so later contacts neither restart the timer nor stack tweens.
    if (armed_) return;
    armed_ = true;
    engine::Ref<engine::SpriteRenderer> ref = sprite;
    // Green and blue fall from 1 to 0 while red and alpha are kept: halfway, a white sprite is (1,
    // 0.5, 0.5). The fade lasts a fixed half second, whatever delayExplode is set to.
    engine::Tween::Float(this, 1, 0, 0.5f, [ref](float v) {
        if (engine::SpriteRenderer* s = ref.get()) s->color = engine::Color(s->color.r, v, v, s->color.a);
    });
    Invoke("Explode", delayExplode, [this] { Explode(); });
    for (auto& charge : c4)
        if (engine::ClipAnimation* anim = charge.get()) anim->Play("C4");
}

void ExplosiveBridge::Explode() {
    const engine::Vector3 p = transform()->position();
    if (EffectController* fx = EffectController::Instance())
        fx->SpawnParticleEffect(EffectObjectName::ExplosionBomb, p);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_explosive");
    gameObject()->SetActive(false);
}
