/*
 * Waits for a key event of the title clip and then sets off the title screen's effects and music
 * in one go.
 */
#include "menus/LoginAnimation.h"

#include "core/DebugCustom.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(LoginAnimation)

void LoginAnimation::Awake() {
    auto* anim = GetComponent<engine::ClipAnimation>();
    if (!anim) return;
    // The handler keeps a Ref, not a bare this, and tests it before use in case the component has
    // been destroyed.
    engine::Ref<LoginAnimation> self(this);
    anim->onEvent.Add(
        [self](const std::string& event) {
            if (self && event == "ActiveLightEffect") self->ActiveLightEffect();
        },
        this);
}

void LoginAnimation::ActiveLightEffect() {
    // Each target is optional, so a scene without one still gets the rest.
    if (mask) mask->SetEnabled(true);
    if (lightEffect) lightEffect->gameObject()->SetActive(true);
    if (touchToPlay) touchToPlay->SetActive(true);
    if (engine::Camera* camera = engine::Camera::main())
        engine::Tween::Shake(camera->transform(), kShakeDuration, kShakeStrength, kShakeVibrato, kShakeRandomness,
                             true);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayMusic(StaticValue::SOUND_MUSIC_MENU, 0);
    else
        DebugCustom::LogError("[LoginAnimation] No sound service");
}
