#include "app/GameScenes.h"

#include <string>

#include "app/Login.h"
#include "data/ProfileManager.h"

#include "demo/DemoScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"

void GameScenes::RegisterAll() {
    // Each scene is a scene template under resources/Scenes/.
    engine::SceneManager::RegisterTemplate("Boot", "Scenes/Boot");
    // The studio's splash, then the title screen.
    engine::SceneManager::RegisterTemplate("Splash", "Scenes/Splash");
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
    const std::string first = options.firstScene.empty() ? kFirstScene : options.firstScene;
    // A scene started straight from the command line skips Boot and Login:
    // it gets the profile and the player's data as they would have given it
    // (the hero's level, his guns, what a win pays).
    if (first != kFirstScene && first != "Splash" && first != "Login") LoadPlayerDataAsLoginDoes();
    engine::SceneManager::LoadNow(first);
}

void GameScenes::LoadPlayerDataAsLoginDoes() {
    if (!ProfileManager::dataEncryption()) {
        std::string password, saltKey;
        if (ProfileManager::ReadSettings(password, saltKey)) ProfileManager::Init(password, saltKey);
    }
    Login::LoadStaticData();
    Login::LoadPlayerData();
}
