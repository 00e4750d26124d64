#pragma once
// What a battle hands up when it ends: a plain value, so the rules that act
// on it (BattleEndRules, BattleFlow::Apply) can be tested without a battle.
// The modes fill it at their end; the result screens fill in the screen to
// open next when the player leaves.
#include <optional>
#include <utility>
#include <vector>

#include "data/BoosterType.h"
#include "data/GameMode.h"
#include "data/MenuScreen.h"
#include "data/StageData.h"

enum class BattleOutcome {
    Won = 0,
    Lost = 1,
    Quit = 2,  // left from the pause screen
};

struct BattleResult {
    GameMode mode = GameMode::Campaign;
    std::optional<StageData> stage;  // campaign
    BattleOutcome outcome = BattleOutcome::Lost;
    // Coins the battle pays: a campaign win's collected coins, stage bonus and
    // combo bonus; a survival run's total score.
    int coins = 0;
    // Kills by unit id and by the killing weapon's id (-1: no weapon), each
    // pair (id, kills) in order of the first kill.
    std::vector<std::pair<int, int>> killsByKind;
    std::vector<std::pair<int, int>> killsByWeapon;
    std::vector<BoosterType> boostersUsed;
    bool reviveUsed = false;
    int playSeconds = 0;
    int survivalWaves = 0;  // the last wave reached
    int survivalScore = 0;
    // Where "Menu" opens when the player leaves the result.
    MainMenuNavigation nextScreen = MainMenuNavigation::None;
    WorldMapNavigation nextWorldMap = WorldMapNavigation::None;

    bool IsWin() const { return outcome == BattleOutcome::Won; }
    int Kills() const {
        int n = 0;
        for (const auto& [id, kills] : killsByKind) n += kills;
        return n;
    }
};
