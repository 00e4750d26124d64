/*
 * Finds a chest's reward list by map, then by box index. The first record of the map decides, even
 * if a later one holds the missing box. The result points into the table, so edits through the
 * non-const overload show in later lookups.
 */
#include "data/StaticCampaignBoxRewardData.h"

#include <string>
#include <utility>

#include "core/DebugCustom.h"
#include "data/EnumText.h"

const std::vector<RewardData>* _StaticCampaignBoxRewardData::GetRewards(MapType map, int boxIndex) const {
    for (const auto& record : *this) {
        if (record.map != map) continue;
        const auto* list = record.rewards.Find(boxIndex);
        if (list == nullptr)
            DebugCustom::LogError("[GetBoxRewards] Box index not found=" + std::to_string(boxIndex) +
                                  ", map=" + EnumText(map));
        return list;
    }
    return nullptr;
}

std::vector<RewardData>* _StaticCampaignBoxRewardData::GetRewards(MapType map, int boxIndex) {
    return const_cast<std::vector<RewardData>*>(std::as_const(*this).GetRewards(map, boxIndex));
}
