#pragma once
// The map chests: per map, the rewards of boxes 0 to 2. Loaded once per run from
// "JSON/Static Data/static_campaign_box_reward_data" (a JSON array of records).
#include <vector>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/MapType.h"
#include "data/RewardData.h"

struct StaticCampaignBoxRewardData {
    MapType map = MapType::Map_1_Desert;
    Dictionary<int, std::vector<RewardData>> rewards;  // box index 0..2
};
JSON_RECORD(StaticCampaignBoxRewardData, map, rewards)

class _StaticCampaignBoxRewardData : public std::vector<StaticCampaignBoxRewardData> {
public:
    using std::vector<StaticCampaignBoxRewardData>::vector;

    // The list of box `boxIndex` of the map's first record, the table's own
    // list. nullptr when the map has no record (silently) or the box is missing (logged).
    std::vector<RewardData>* GetRewards(MapType map, int boxIndex);
    const std::vector<RewardData>* GetRewards(MapType map, int boxIndex) const;
};

inline void to_json(Json& j, const _StaticCampaignBoxRewardData& t) {
    j = static_cast<const std::vector<StaticCampaignBoxRewardData>&>(t);
}
inline void from_json(const Json& j, _StaticCampaignBoxRewardData& t) {
    j.get_to(static_cast<std::vector<StaticCampaignBoxRewardData>&>(t));
}
