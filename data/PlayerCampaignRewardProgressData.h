#pragma once
// The reward boxes claimed on each map: map -> three flags for boxes 0, 1, 2.
#include <memory>
#include <vector>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/MapType.h"
#include "data/PlayerCollectionStore.h"

class _PlayerCampaignRewardProgressData : public Dictionary<MapType, std::vector<bool>> {
public:
    static constexpr int kBoxCount = 3;
    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_campaign_reward_progress_data" (see
    // PlayerCollectionStore).
    static std::unique_ptr<_PlayerCampaignRewardProgressData> Load(PlayerDataLoad* info = nullptr,
                                                                   bool logLoaded = true);

    // Three unclaimed boxes for a map not yet listed, and save; else nothing.
    void AddNewProgress(MapType map);
    // Marks box 0..2 of a listed map claimed and saves. A map not listed or a
    // box outside 0..2 is logged and nothing is saved.
    void ClaimReward(MapType map, int boxIndex);

    void Save() const;
};

inline void to_json(Json& j, const _PlayerCampaignRewardProgressData& t) {
    j = static_cast<const Dictionary<MapType, std::vector<bool>>&>(t);
}
inline void from_json(const Json& j, _PlayerCampaignRewardProgressData& t) {
    j.get_to(static_cast<Dictionary<MapType, std::vector<bool>>&>(t));
}
