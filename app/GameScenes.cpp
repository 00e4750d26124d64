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
}

void GameScenes::Setup(const engine::EngineOptions& options) {
    RegisterAll();
    const std::string first = options.firstScene.empty() ? kFirstScene : options.firstScene;
    // A scene started straight from the command line skips Boot and Login:
    // it gets the profile and the player's data as they would have given it
    // (the hero's level, his guns, what a win pays).
    if (first != kFirstScene && first != "Login") LoadPlayerDataAsLoginDoes();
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
