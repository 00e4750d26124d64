#pragma once
// The title screen's reveal. The title clip on this object keys
// "ActiveLightEffect" when the logo has landed: the mask turns on, the light
// sweep and the touch-to-play prompt appear, the camera shakes and the menu
// music starts (left alone if it already plays).
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Mask.h"
#include "menus/LoginLightEffect.h"

class LoginAnimation : public engine::Component {
public:
    static constexpr float kShakeDuration = 0.5f;
    static constexpr float kShakeStrength = 0.5f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;

    // Settings of the scene.
    engine::Ref<engine::Mask> mask;  // off at first
    engine::Ref<LoginLightEffect> lightEffect;
    engine::Ref<engine::GameObject> touchToPlay;

    static void DeclareFields(engine::Fields<LoginAnimation>& f) {
        f.Add("mask", &LoginAnimation::mask)
            .Add("lightEffect", &LoginAnimation::lightEffect)
            .Add("touchToPlay", &LoginAnimation::touchToPlay);
    }
    const char* TypeName() const override { return "LoginAnimation"; }
    void Awake() override;

    void ActiveLightEffect();
};
