#pragma once
// The stages passed, in the order they were first passed: stage id ("1.1")
// -> three flags, passed at Normal, Hard and Crazy. The set flags of a stage
// are its stars. The stage utilities set the flags and save.
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/PlayerCollectionStore.h"

class _PlayerCampaignStageProgressData : public Dictionary<std::string, std::vector<bool>> {
public:
    static constexpr int kFlagCount = 3;
    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_campaign_stage_progress_data" (see
    // PlayerCollectionStore).
    static std::unique_ptr<_PlayerCampaignStageProgressData> Load(PlayerDataLoad* info = nullptr,
                                                                  bool logLoaded = true);

    // A copy of the stage's three flags; three false flags, not stored, for a
    // stage never passed. A short stored list reads its missing flags as false.
    std::vector<bool> GetProgress(const std::string& stageId) const;

    void Save() const;
};

inline void to_json(Json& j, const _PlayerCampaignStageProgressData& t) {
    j = static_cast<const Dictionary<std::string, std::vector<bool>>&>(t);
}
inline void from_json(const Json& j, _PlayerCampaignStageProgressData& t) {
    j.get_to(static_cast<Dictionary<std::string, std::vector<bool>>&>(t));
}
