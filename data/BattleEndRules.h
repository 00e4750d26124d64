#pragma once
// The rules that act on a battle's end, read from its result as a plain value.
#include <string_view>
#include <vector>

#include "data/BattleResult.h"
#include "data/RewardData.h"
#include "data/UserProfile.h"

class BattleEndRules {
public:
    BattleEndRules() = delete;

    // A campaign win's reward list: a copy of `firstTime` (none or passed: a
    // plain coin entry) with `coins` on its first Coin entry.
    static std::vector<RewardData> WinRewards(const std::vector<RewardData>* firstTime, bool passed, int coins);
    // The once-per-profile flag of the rating prompt that winning the stage
    // asks for ("1.8", "2.4", "3.4"); none for other stages.
    static UserProfile::BoolValue* RatingFlag(UserProfile& profile, std::string_view stageId);
    // Whether the trackers keep what they counted: a lost or abandoned
    // campaign battle counts for nothing, every survival run counts.
    static bool KeepsTrackerCounts(const BattleResult& result);
};
