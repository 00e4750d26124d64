#include "app/GameScenes.h"

#include "demo/DemoScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"

void GameScenes::RegisterAll() {
    // Each scene is a scene template under resources/Scenes/.
    engine::SceneManager::RegisterTemplate("Boot", "Scenes/Boot");
    engine::SceneManager::RegisterTemplate("Login", "Scenes/Login");
    // The engine's own showcase: ./run --scene Demo
    engine::RegisterDemoScene();
    engine::SceneManager::RegisterTemplate("Menu", "Scenes/Menu");
    // The battle: ./run --scene GamePlay --stage 1.1 --difficulty Normal
    engine::SceneManager::RegisterTemplate("GamePlay", "Scenes/GamePlay");
    // The battle scene with a drill of rifle soldiers: ./run --scene Firefight
    engine::SceneManager::RegisterTemplate("Firefight", "Scenes/Firefight");
    // The boss fights on the stand-in map: ./run --scene BossMonkeyDrill
    engine::SceneManager::RegisterTemplate("BossMonkeyDrill", "Scenes/Boss Monkey Drill");
    engine::SceneManager::RegisterTemplate("BossProfessorDrill", "Scenes/Boss Professor Drill");
    // The popups in Persian: ./run --scene PopupDemo
    engine::SceneManager::RegisterTemplate("PopupDemo", "Scenes/PopupDemo");
    // The quests popup over the player's profile: ./run --scene QuestsPopupDrill
    engine::SceneManager::RegisterTemplate("QuestsPopupDrill", "Scenes/Quests Popup Drill");
}

void GameScenes::Setup(const engine::EngineOptions& options) {
    RegisterAll();
    engine::SceneManager::LoadNow(options.firstScene.empty() ? kFirstScene : options.firstScene);
}
