#pragma once
// The one way the menu starts a battle: it builds the battle's request, hands
// it to the battle's front door (BattleFlow::Prepare) and "GamePlay" to the
// loading screen. Every start of the menu (a campaign stage from the stage
// popup, survival, the tournament) goes through here.
#include "data/BattleRequest.h"
#include "data/StageData.h"

class MenuBattleStart {
public:
    MenuBattleStart() = delete;

    // Campaign: the stage and its difficulty.
    static void Campaign(const StageData& stage);
    // Survival, entered as the tournament or not.
    static void Survival(bool tournament = false);

private:
    static void Load(const BattleRequest& request);
};
