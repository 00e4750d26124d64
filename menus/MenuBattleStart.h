#pragma once
// The one way the menu starts a battle: it writes what the battle reads and
// hands "GamePlay" to the loading screen. Every start of the menu (a campaign
// stage from the stage popup, survival, the tournament) goes through here.
#include <optional>

#include "data/GameMode.h"
#include "data/StageData.h"

class MenuBattleStart {
public:
    MenuBattleStart() = delete;

    // Campaign: the stage and its difficulty become GameData::currentStage.
    static void Campaign(const StageData& stage);
    // Survival and the tournament: GameData::currentStage is left as it is.
    static void Survival();

private:
    static void Load(GameMode mode);
};
