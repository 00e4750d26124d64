/*
 * Turns pointer down and up on a UI button into a held virtual input button. The listeners and
 * OnDisable all go through Set, which tracks the state in held_ and passes on changes only.
 */
#include "hud/HudInputButton.h"

#include "engine/input/Input.h"

REGISTER_COMPONENT(HudInputButton)

void HudInputButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    engine::Button* b = button.get();
    if (!b) return;
    engine::Ref<HudInputButton> self(this);
    downId_ = b->onDown.AddListener([self] {
        if (self) self->Set(true);
    });
    upId_ = b->onUp.AddListener([self] {
        if (self) self->Set(false);
    });
}

// A button hidden while held (the fire button when auto-fire turns on) lets go.
void HudInputButton::OnDisable() { Set(false); }

void HudInputButton::OnDestroy() {
    if (engine::Button* b = button.get()) {
        b->onDown.RemoveListener(downId_);
        b->onUp.RemoveListener(upId_);
    }
}

void HudInputButton::Set(bool down) {
    // Repeated states stop here, so hiding a button that is not held sends no release. An empty
    // name has no input button to press.
    if (down == held_ || buttonName.empty()) return;
    held_ = down;
    engine::Input::SetVirtualButton(buttonName, down);
}
