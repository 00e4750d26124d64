#include "testkit/DeveloperScenes.h"

#include "engine/core/SceneManager.h"

void DeveloperScenes::RegisterAll() {
    // The battle scene with a drill of rifle soldiers.
    engine::SceneManager::RegisterTemplate("Firefight", "Scenes/Firefight");
    // The boss fights on the stand-in map.
    engine::SceneManager::RegisterTemplate("BossMonkeyDrill", "Scenes/Boss Monkey Drill");
    engine::SceneManager::RegisterTemplate("BossProfessorDrill", "Scenes/Boss Professor Drill");
    // The popups in Persian.
    engine::SceneManager::RegisterTemplate("PopupDemo", "Scenes/PopupDemo");
    // The quests popup over the player's profile.
    engine::SceneManager::RegisterTemplate("QuestsPopupDrill", "Scenes/Quests Popup Drill");
    // The weapon screen's preview stage alone (GAME_PREVIEW_WEAPON picks one weapon).
    engine::SceneManager::RegisterTemplate("WeaponPreviewDrill", "Scenes/Weapon Preview Drill");
}

namespace {
[[maybe_unused]] const bool kRegistered = (DeveloperScenes::RegisterAll(), true);
}  // namespace
