/*
 * Polls the named input buttons each frame and forwards presses to the UIController on the same
 * object. Cancel comes first, then fire, and the remaining actions run only if the in-game UI is
 * active. fireHeld_ carries the fire state from one frame to the next.
 */
#include "hud/HudInputBridge.h"

#include "engine/input/Input.h"
#include "hud/ButtonActionIngame.h"
#include "hud/HudPause.h"
#include "hud/UIController.h"

REGISTER_COMPONENT(HudInputBridge)

namespace {

// A missing button, one hidden through itself or a parent, and a disabled one all block the
// matching action.
bool Usable(const engine::Ref<ButtonActionIngame>& b) {
    return b && b->gameObject()->activeInHierarchy() && !b->isDisabled;
}

}  // namespace

void HudInputBridge::Update() {
    using engine::Input;
    UIController* ui = GetComponent<UIController>();
    if (!ui) return;

    if (Input::GetButtonDown(Input::kCancel)) {
        if (HudPause* pause = ui->hudPause.get()) {
            if (pause->IsOpen())
                pause->Resume();
            else if (ui->IsIngameUIActive())
                pause->Open();
        }
    }

    // Read after Cancel is handled, so the actions below go by the state that opening or resuming
    // leaves behind.
    bool active = ui->IsIngameUIActive();
    // A hold that began while the panel was up still ends, so the gun stops.
    if (Input::GetButtonDown(Input::kFire) && active && !fireHeld_) {
        // Pairs the two calls: a press made while the UI is inactive sends no Shoot(true), so its
        // release sends no Shoot(false).
        fireHeld_ = true;
        ui->Shoot(true);
    }
    if (Input::GetButtonUp(Input::kFire) && fireHeld_) {
        fireHeld_ = false;
        ui->Shoot(false);
    }
    if (!active) return;

    if (Input::GetButtonDown(Input::kJump)) ui->Jump();
    if (Input::GetButtonDown(Input::kGrenade) && Usable(ui->buttonThrowGrenade)) ui->ThrowGrenade();
    if (Input::GetButtonDown(Input::kSwitchGun) && Usable(ui->buttonSwitchGun)) ui->ToggleSwitchGun();
    if (Input::GetButtonDown(Input::kSkill) && ui->IsSkillReady()) ui->ActiveSkill();
    if (Input::GetButtonDown(Input::kAutoFire)) ui->ToggleAutoFire();
    if (Input::GetButtonDown(Input::kBoosterHP) && Usable(ui->buttonUseBoosterHP)) ui->UseBoosterHP();
}
