/*
 * Works out rewards, rating flag and tracker rule from the arguments alone. WinRewards edits its
 * own copy, while RatingFlag points into the caller's profile and must not outlive it.
 */
#include "data/BattleEndRules.h"

#include <algorithm>

std::vector<RewardData> BattleEndRules::WinRewards(const std::vector<RewardData>* firstTime, bool passed, int coins) {
    std::vector<RewardData> rewards;
    if (!passed && firstTime) rewards = *firstTime;
    auto coin =
        std::find_if(rewards.begin(), rewards.end(), [](const RewardData& r) { return r.type == RewardType::Coin; });
    // Coins join an existing entry: 100 with 50 more gives one entry of 150.
    if (coin != rewards.end())
        coin->value += coins;
    else
        rewards.emplace_back(RewardType::Coin, coins);
    return rewards;
}

UserProfile::BoolValue* BattleEndRules::RatingFlag(UserProfile& profile, std::string_view stageId) {
    if (stageId == "1.8") return &profile.isShowRateMap1;
    if (stageId == "2.4") return &profile.isShowRateMap2;
    if (stageId == "3.4") return &profile.isShowRateMap3;
    return nullptr;
}

bool BattleEndRules::KeepsTrackerCounts(const BattleResult& result) {
    return result.mode == GameMode::Survival || result.IsWin();
}
