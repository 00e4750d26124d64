#pragma once
// The campaign progress of older saves: by difficulty, the stages passed.
// Only read, to be converted into the stage progress at login.
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/Difficulty.h"
#include "data/PlayerCollectionStore.h"

struct PlayerCampaignProgressData {
    // Stage id -> flags; a stage listed here counts as passed at the entry's
    // difficulty, whatever its flags say.
    Dictionary<std::string, std::vector<bool>> stageProgress;
    bool operator==(const PlayerCampaignProgressData&) const = default;
};
JSON_RECORD(PlayerCampaignProgressData, stageProgress)

class _PlayerCampaignProgressData : public Dictionary<Difficulty, PlayerCampaignProgressData> {
public:
    static const PlayerCollectionSlot kSlot;

    // From the old profile value "player_campaign_progress_data"; nullptr when
    // it is empty or unreadable (an unreadable one is copied aside and left
    // in place). Not logged: the conversion logs it with its own label.
    static std::unique_ptr<_PlayerCampaignProgressData> Load(PlayerDataLoad* info = nullptr);

    void Save() const;
};

inline void to_json(Json& j, const _PlayerCampaignProgressData& t) {
    j = static_cast<const Dictionary<Difficulty, PlayerCampaignProgressData>&>(t);
}
inline void from_json(const Json& j, _PlayerCampaignProgressData& t) {
    j.get_to(static_cast<Dictionary<Difficulty, PlayerCampaignProgressData>&>(t));
}
