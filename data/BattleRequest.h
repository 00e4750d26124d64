#pragma once
// What a battle is started with: the one value the world map, the survival
// button, the tournament, the command line and the bot build, handed to
// BattleFlow::Start. The battle reads its mode, stage and boosters from the
// running request (BattleFlow::Request()), never from leftovers of an earlier
// battle.
//
//   BattleRequest r = BattleRequest::Campaign(StageData("1.3", Difficulty::Hard));
//   r.boosters = {BoosterType::Damage};   // chosen before the battle; the booster screen may add
//   BattleFlow::Start(r);                 // the request is kept, "GamePlay" loads
#include <optional>
#include <vector>

#include "data/BoosterType.h"
#include "data/GameMode.h"
#include "data/StageData.h"

// The equipment a battle uses; an empty field means what the profile has
// equipped (the usual case). A special gun of -1 means none.
struct BattleLoadout {
    std::optional<int> dudodId;
    std::optional<int> gunNormalId;
    std::optional<int> gunSpecialId;
    std::optional<int> grenadeId;
    std::optional<int> meleeWeaponId;
    bool operator==(const BattleLoadout&) const = default;
};

struct BattleRequest {
    GameMode mode = GameMode::Campaign;
    std::optional<StageData> stage;     // campaign: the stage and its difficulty
    std::vector<BoosterType> boosters;  // taken into the battle; none: the saved choice
    BattleLoadout loadout;
    bool isTournament = false;  // a survival run that scores for the tournament

    static BattleRequest Campaign(StageData stage) {
        BattleRequest r;
        r.mode = GameMode::Campaign;
        r.stage = std::move(stage);
        return r;
    }
    static BattleRequest Survival(bool tournament = false) {
        BattleRequest r;
        r.mode = GameMode::Survival;
        r.isTournament = tournament;
        return r;
    }
    bool operator==(const BattleRequest&) const = default;
};
