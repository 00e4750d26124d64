#pragma once
// The look of one HUD action button: normal (alpha 0.6), pressed (alpha 1,
// larger) and disabled (alpha 0.4, no hit-testing). Its press and release
// follow the button's own pointer events.
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ButtonActionIngame : public engine::Component {
public:
    static constexpr float kAlphaNormal = 0.6f;
    static constexpr float kAlphaPress = 1.0f;
    static constexpr float kAlphaDisabled = 0.4f;

    engine::Ref<engine::Button> button;
    engine::SpritePtr sprDisable;  // may be empty
    engine::SpritePtr sprNormal;
    float sizeNormal = 120;
    float sizePress = 132;
    bool isDisabled = false;

    static void DeclareFields(engine::Fields<ButtonActionIngame>& f) {
        f.Add("button", &ButtonActionIngame::button)
            .Add("sprDisable", &ButtonActionIngame::sprDisable)
            .Add("sprNormal", &ButtonActionIngame::sprNormal)
            .Add("sizeNormal", &ButtonActionIngame::sizeNormal)
            .Add("sizePress", &ButtonActionIngame::sizePress)
            .Add("isDisabled", &ButtonActionIngame::isDisabled);
    }
    const char* TypeName() const override { return "ButtonActionIngame"; }

    void Awake() override;
    void OnDestroy() override;

    void Normal();
    void Press();
    void Enable();
    void Disable();
    void SetAlpha(float a);
    void SetSizeToNormal();
    void SetSizeToPress();

    engine::Image* image() const;

private:
    void SetSize(float side);
    int downId_ = -1;
    int upId_ = -1;
};
