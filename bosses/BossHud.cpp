#include "bosses/BossHud.h"

#include "battle/hud/HudBoss.h"
#include "battle/hud/UIController.h"
#include "engine/core/World.h"

HudBoss* BossHud::Find() {
    // Never creates the HUD: a battle without one has no boss bar.
    UIController* ui =
        UIController::Exists() ? UIController::Instance() : engine::World::Get().FindObjectOfType<UIController>();
    return ui ? ui->hudBoss.get() : nullptr;
}

void BossHud::Show(int bossId, float percent) {
    if (HudBoss* hud = Find()) {
        hud->SetIconBoss(bossId);
        hud->UpdateHP(percent);
    }
}
