/*
 * Works out a stage's enemy level, coin drop, first-time rewards and completion coins. The level
 * comes from the stageLevels passed in, the rest from the table's records. An unknown id quietly
 * gives 1, 0 or nullptr, while a known stage without the asked difficulty is logged. Repeated ids
 * count differently: GetCoinDrop adds them all, GetFirstTimeRewards takes the first and
 * GetCoinCompleteStage the last.
 */
#include "data/StaticCampaignStageData.h"

#include <algorithm>
#include <utility>

#include "core/DebugCustom.h"
#include "core/StaticValue.h"
#include "data/EnumText.h"

int _StaticCampaignStageData::GetLevelEnemy(const std::string& id, Difficulty difficulty,
                                            const Dictionary<std::string, int>& stageLevels) {
    const int* base = stageLevels.Find(id);
    if (base == nullptr) return 1;
    int level = *base;
    switch (difficulty) {
        case Difficulty::Normal: break;
        case Difficulty::Hard: level += StaticValue::LEVEL_INCREASE_MODE_HARD; break;
        case Difficulty::Crazy: level += StaticValue::LEVEL_INCREASE_MODE_CRAZY; break;
        default:
            DebugCustom::LogError("[GetLevelEnemy] Invalid difficulty=" + EnumText(difficulty) + ", stage=" + id);
            break;
    }
    // A level above MAX_LEVEL_ENEMY stops there, and a base of 0 on Normal becomes 1. An invalid
    // difficulty also gets here, with its base level unraised.
    return std::clamp(level, 1, StaticValue::MAX_LEVEL_ENEMY);
}

int _StaticCampaignStageData::GetCoinDrop(const std::string& id, Difficulty difficulty) const {
    int total = 0;
    for (const auto& stage : *this) {
        if (stage.stageNameId != id) continue;
        const auto* list = stage.rewards.Find(difficulty);
        if (list == nullptr) {
            // A data fault: this record adds nothing, the others still count.
            DebugCustom::LogError("[GetCoinDrop] No rewards for difficulty=" + EnumText(difficulty) + ", stage=" + id);
            continue;
        }
        // Coin entries of 100 and 50 beside a reward of another type add 150.
        for (const auto& reward : *list)
            if (reward.type == RewardType::Coin) total += reward.value;
    }
    return total;
}

const std::vector<RewardData>* _StaticCampaignStageData::GetFirstTimeRewards(const std::string& id,
                                                                             Difficulty difficulty) const {
    for (const auto& stage : *this) {
        if (stage.stageNameId != id) continue;
        const auto* list = stage.firstTimeRewards.Find(difficulty);
        if (list == nullptr)
            DebugCustom::LogError("[GetFirstTimeRewards] No rewards for difficulty=" + EnumText(difficulty) +
                                  ", stage=" + id);
        return list;
    }
    return nullptr;
}

std::vector<RewardData>* _StaticCampaignStageData::GetFirstTimeRewards(const std::string& id, Difficulty difficulty) {
    // Casting const away is valid here because this overload runs on a non-const table.
    return const_cast<std::vector<RewardData>*>(std::as_const(*this).GetFirstTimeRewards(id, difficulty));
}

int _StaticCampaignStageData::GetCoinCompleteStage(const std::string& id, Difficulty difficulty) const {
    // Searches from the back, so the last record with this id wins.
    auto it = std::find_if(rbegin(), rend(), [&](const StaticCampaignStageData& s) { return s.stageNameId == id; });
    if (it == rend()) return 0;
    // The enum's number is the position in coinCompleteStage, so renumbering Difficulty would
    // change which amount is returned.
    const int index = static_cast<int>(difficulty);
    if (index < 0 || index >= static_cast<int>(it->coinCompleteStage.size())) {
        DebugCustom::LogError("[GetCoinCompleteStage] No coins for difficulty=" + EnumText(difficulty) +
                              ", stage=" + id);
        return 0;
    }
    return it->coinCompleteStage[static_cast<size_t>(index)];
}
