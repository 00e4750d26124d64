#pragma once
// The campaign stage table: one record per stage with its coins, rewards and
// stamina per difficulty. Loaded once per run from
// "JSON/Static Data/static_campaign_stage_data" (a JSON array of records).
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/Difficulty.h"
#include "data/MapType.h"
#include "data/RewardData.h"

struct StaticCampaignStageData {
    std::string stageNameId;  // "1.1": map number "." stage number
    MapType map = MapType::Map_1_Desert;
    std::vector<int> stamina;            // per difficulty; nothing reads it
    std::vector<int> coinCompleteStage;  // indexed by Difficulty
    // Paid the first time the stage is passed at that difficulty.
    Dictionary<Difficulty, std::vector<RewardData>> firstTimeRewards;
    // Shown for every clear; the Coin entries are also what the enemies drop.
    Dictionary<Difficulty, std::vector<RewardData>> rewards;
};
JSON_RECORD(StaticCampaignStageData, stageNameId, map, stamina, coinCompleteStage, firstTimeRewards, rewards)

class _StaticCampaignStageData : public std::vector<StaticCampaignStageData> {
public:
    using std::vector<StaticCampaignStageData>::vector;

    // Enemy level of a stage: its base level from `stageLevels` (the hub's
    // campaign stage level dictionary), +2 on Hard, +7 on Crazy, kept in 1..20.
    // A stage without a base level is level 1 at every difficulty.
    static int GetLevelEnemy(const std::string& id, Difficulty difficulty,
                             const Dictionary<std::string, int>& stageLevels);

    // Coins that the stage's enemies drop in all: the Coin entries of the
    // difficulty's every-clear rewards, over every record with that id.
    int GetCoinDrop(const std::string& id, Difficulty difficulty) const;

    // The first record's first-clear list for the difficulty: the table's own
    // list (reward code rewrites it in place). nullptr when there is none.
    std::vector<RewardData>* GetFirstTimeRewards(const std::string& id, Difficulty difficulty);
    const std::vector<RewardData>* GetFirstTimeRewards(const std::string& id, Difficulty difficulty) const;

    // Coins for completing the stage, from the last record with that id; 0 without one.
    int GetCoinCompleteStage(const std::string& id, Difficulty difficulty) const;
};

inline void to_json(Json& j, const _StaticCampaignStageData& t) {
    j = static_cast<const std::vector<StaticCampaignStageData>&>(t);
}
inline void from_json(const Json& j, _StaticCampaignStageData& t) {
    j.get_to(static_cast<std::vector<StaticCampaignStageData>&>(t));
}
