#pragma once
// Base of the UI controls (buttons, toggles, sliders): whether it can be used
// (`interactable`), its pressed state and its looks per state. With the
// ColorTint transition the target graphic (by default the graphic on the same
// object) is tinted normalColor / pressedColor / disabledColor, on top of its
// own colour; with SpriteSwap its image shows pressedSprite / disabledSprite.
// onDown and onUp run when a pointer presses and releases it (hold-to-fire
// buttons, press looks).
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
    enum class State { Normal = 0, Pressed = 1, Disabled = 2 };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    SpritePtr pressedSprite;
    SpritePtr disabledSprite;

    UIEvent<> onDown;
    UIEvent<> onUp;

    template <class T>
    static void DeclareSelectable(Fields<T>& f) {
        f.Add("interactable", &Selectable::interactable)
            .Add("transition", &Selectable::transition)
            .Add("targetGraphic", &Selectable::targetGraphic)
            .Add("normalColor", &Selectable::normalColor)
            .Add("pressedColor", &Selectable::pressedColor)
            .Add("disabledColor", &Selectable::disabledColor)
            .Add("pressedSprite", &Selectable::pressedSprite)
            .Add("disabledSprite", &Selectable::disabledSprite);
    }

    // Interactable, enabled and active.
    bool IsInteractable() const;
    void SetInteractable(bool on);
    bool isPressed() const { return pressed_ > 0; }
    State state() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    // Brings the target graphic's look in line with the state.
    void ApplyTransition();

private:
    int pressed_ = 0;
    State shown_ = State::Normal;
    bool shownOnce_ = false;
    SpritePtr swappedFrom_;  // the image's own sprite while another is shown
    bool swapped_ = false;
};

}  // namespace engine
