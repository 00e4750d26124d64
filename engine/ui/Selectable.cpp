/*
 * Presses are counted, the count and `interactable` give a state, and ApplyTransition writes that
 * state's look onto the target graphic. SetInteractable, the pointer handlers and enabling or
 * disabling apply it at once, while LateUpdate compares the state with shown_ to catch fields
 * written directly.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

void Selectable::SetInteractable(bool on) {
    interactable = on;
    if (!on) pressed_ = 0;
    ApplyTransition();
}

Selectable::State Selectable::state() const {
    if (!interactable) return State::Disabled;
    return pressed_ > 0 ? State::Pressed : State::Normal;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
    pressed_ = 0;
    ApplyTransition();
}

void Selectable::LateUpdate() {
    // `interactable` may have been set directly.
    if (!interactable && pressed_) pressed_ = 0;
    if (!shownOnce_ || state() != shown_) ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    ++pressed_;
    ApplyTransition();
    onDown.Invoke();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // A release with no counted press, for example after SetInteractable(false) cleared the count,
    // is ignored: the count stays at zero or above and onUp does not run.
    if (pressed_ == 0) return;
    --pressed_;
    ApplyTransition();
    onUp.Invoke();
}

void Selectable::ApplyTransition() {
    State s = isActiveAndEnabled() ? state() : State::Normal;
    shown_ = s;
    shownOnce_ = true;
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (transition == Transition::ColorTint) {
        g->tint = s == State::Pressed ? pressedColor : s == State::Disabled ? disabledColor : normalColor;
    } else if (transition == Transition::SpriteSwap) {
        auto* img = dynamic_cast<Image*>(g);
        if (!img) return;
        // Null, whether from the normal state or an unset sprite field, brings the image's own
        // sprite back.
        SpritePtr want = s == State::Pressed ? pressedSprite : s == State::Disabled ? disabledSprite : nullptr;
        if (want) {
            // Saved on the first swap only; going straight from pressed to disabled would
            // otherwise store the pressed sprite as the image's own.
            if (!swapped_) swappedFrom_ = img->sprite;
            swapped_ = true;
            img->sprite = want;
        } else if (swapped_) {
            img->sprite = swappedFrom_;
            swappedFrom_.reset();
            swapped_ = false;
        }
    }
}

}  // namespace engine
