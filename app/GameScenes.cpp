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
    // The drills and demo scenes are in testkit/DeveloperScenes (game_dev).
}

void GameScenes::Setup(const engine::EngineOptions& options) {
    RegisterAll();
    engine::SceneManager::LoadNow(options.firstScene.empty() ? kFirstScene : options.firstScene);
}
