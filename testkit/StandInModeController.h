#pragma once
// A small battle mode that lets the "GamePlay" scene run before the campaign
// and survival modes exist: it sets the camera size, lays a flat test map and
// puts a test unit in play as the player.
#include <string>

#include "battle/BaseModeController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateRef.h"

class StandInModeController : public BaseModeController {
public:
    std::string modeName = "campaign";
    float cameraSize = 5;
    engine::TemplateRef mapTemplate{"Battle/Stand-in Map"};
    engine::TemplateRef playerTemplate{"Battle/Test Unit"};
    engine::Vector2 playerSpawnPoint{0, 0};
    int playerLevel = 1;
    // The player comes in on SelectBoosterDone (the HUD's booster choice).
    bool waitForBoosterChoice = false;

    static void DeclareFields(engine::Fields<StandInModeController>& f) {
        f.Add("modeName", &StandInModeController::modeName)
            .Add("cameraSize", &StandInModeController::cameraSize)
            .Add("mapTemplate", &StandInModeController::mapTemplate)
            .Add("playerTemplate", &StandInModeController::playerTemplate)
            .Add("playerSpawnPoint", &StandInModeController::playerSpawnPoint)
            .Add("playerLevel", &StandInModeController::playerLevel)
            .Add("waitForBoosterChoice", &StandInModeController::waitForBoosterChoice);
    }
    const char* TypeName() const override { return "StandInModeController"; }

    void InitMode() override;
    void StartGame() override;
    void QuitGame() override {}
    void EndGame(bool isWin) override;
    void ReplayGame() override {}
    void OnPlayerRevive() override {}
    void OnPlayerDie() override {}
    BaseEnemy* GetEnemyPrefab(int id) override { return nullptr; }

    bool IsStarted() const { return started_; }

private:
    bool started_ = false;
};
