/*
 * Switches a HUD button's image between its normal, pressed and disabled looks. Awake ties Press
 * and Normal to the button's down and up events and applies the starting state, while Enable and
 * Disable change isDisabled together with the button's own interactivity. The look changes go
 * through image(), so without an image they do nothing.
 */
#include "hud/ButtonActionIngame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(ButtonActionIngame)

void ButtonActionIngame::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (engine::Button* b = button.get()) {
        // The listeners hold a Ref and test it before use, instead of relying on a raw pointer to
        // this component.
        engine::Ref<ButtonActionIngame> self(this);
        downId_ = b->onDown.AddListener([self] {
            if (self) self->Press();
        });
        upId_ = b->onUp.AddListener([self] {
            if (self) self->Normal();
        });
    }
    // Disable is called even though the flag is already set, because it also turns off interaction
    // and hit-testing.
    if (isDisabled)
        Disable();
    else
        Normal();
}

// The button may already be gone, in which case there is nothing to unregister from.
void ButtonActionIngame::OnDestroy() {
    if (engine::Button* b = button.get()) {
        b->onDown.RemoveListener(downId_);
        b->onUp.RemoveListener(upId_);
    }
}

// Prefers the button's target graphic when that is an Image, then falls back to an Image on the
// button's object. The result can be null, so callers check it.
engine::Image* ButtonActionIngame::image() const {
    engine::Button* b = button.get();
    if (!b) return nullptr;
    if (auto* img = dynamic_cast<engine::Image*>(b->targetGraphic.get())) return img;
    return b->GetComponent<engine::Image>();
}

void ButtonActionIngame::SetSize(float side) {
    engine::Image* img = image();
    if (!img) return;
    if (engine::RectTransform* rt = img->rectTransform()) rt->SetSize({side, side});
}

void ButtonActionIngame::SetSizeToNormal() { SetSize(sizeNormal); }
void ButtonActionIngame::SetSizeToPress() { SetSize(sizePress); }

void ButtonActionIngame::SetAlpha(float a) {
    if (engine::Image* img = image()) img->SetAlpha(a);
}

void ButtonActionIngame::Normal() {
    SetSizeToNormal();
    // Release events also land here, so a release that follows Disable must keep the disabled
    // look.
    if (isDisabled) {
        SetAlpha(kAlphaDisabled);
        return;
    }
    if (engine::Image* img = image()) {
        if (sprNormal) img->sprite = sprNormal;
    }
    SetAlpha(kAlphaNormal);
}

void ButtonActionIngame::Press() {
    SetSizeToPress();
    SetAlpha(kAlphaPress);
}

void ButtonActionIngame::Enable() {
    // Cleared before Normal runs, which would otherwise stop at the disabled alpha and leave the
    // sprite unchanged.
    isDisabled = false;
    if (engine::Button* b = button.get()) b->SetInteractable(true);
    if (engine::Image* img = image()) img->raycastTarget = true;
    Normal();
}

void ButtonActionIngame::Disable() {
    isDisabled = true;
    if (engine::Button* b = button.get()) b->SetInteractable(false);
    engine::Image* img = image();
    if (img) {
        img->raycastTarget = false;
        // With no disabled sprite the current one stays, and alpha alone marks the state.
        if (sprDisable) img->sprite = sprDisable;
    }
    SetSizeToNormal();
    SetAlpha(kAlphaDisabled);
}
