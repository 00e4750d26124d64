#pragma once
// The abstract battle mode (campaign or survival). GameController keeps the
// one that matches GameData::mode and calls InitMode when the scene is built.
#include "battle/UnitKinds.h"
#include "engine/core/Component.h"

class BaseModeController : public engine::Component {
public:
    virtual void InitMode() = 0;
    virtual void StartGame() = 0;
    virtual void QuitGame() = 0;
    virtual void EndGame(bool isWin) = 0;
    virtual void ReplayGame() = 0;
    virtual void OnPlayerRevive() = 0;
    virtual void OnPlayerDie() = 0;
    // The enemy template with that unit id, or none.
    virtual BaseEnemy* GetEnemyPrefab(int id) = 0;
    // Time scale 0.
    virtual void PauseGame();
    // Time scale 1, or 0.2 while slow motion shows.
    virtual void ResumeGame();

    // The application went to the background in a started battle: the modes
    // open the pause popup (which pauses); without one the battle pauses.
    virtual void OpenPausePopup();
    // Whether side enemies keep coming (the campaign's boss arena sets it);
    // modes without side spawns ignore it.
    virtual void SetAllowSpawnSideEnemy(bool allow) {}

    const char* TypeName() const override { return "BaseModeController"; }
};
