/*
 * Finds the battle's boss bar and feeds it a portrait and a health value, quietly doing nothing
 * when there is no bar.
 */
#include "bosses/BossHud.h"

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "hud/HudBoss.h"
#include "hud/UIController.h"

#include <string>

HudBoss* BossHud::Find() {
    // Never creates the HUD: a battle without one has no boss bar.
    UIController* ui =
        UIController::Exists() ? UIController::Instance() : engine::World::Get().FindObjectOfType<UIController>();
    return ui ? ui->hudBoss.get() : nullptr;
}

void BossHud::Show(int bossId, float percent) {
    if (HudBoss* hud = Find()) {
        // The portrait goes into the list before the bar is told to show that id.
        EnsureIcon(hud, bossId);
        hud->SetIconBoss(bossId);
        hud->UpdateHP(percent);
    }
}

void BossHud::EnsureIcon(HudBoss* hud, int bossId) {
    if (!hud) return;
    const std::string name = std::to_string(bossId);
    // Null entries are skipped, and a portrait already listed is not loaded twice.
    for (const engine::SpritePtr& s : hud->icons)
        if (s && s->name == name) return;
    if (engine::SpritePtr icon = engine::Sprite::Load("Sprites/Boss Icon/" + name)) hud->icons.push_back(icon);
}
