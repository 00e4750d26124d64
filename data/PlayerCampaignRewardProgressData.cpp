/*
 * Keeps the claimed reward boxes of each map and saves only when a call has passed its checks. A
 * map has to be listed by AddNewProgress, or by the loaded data, before ClaimReward can mark a box
 * on it.
 */
#include "data/PlayerCampaignRewardProgressData.h"

#include "core/DebugCustom.h"
#include "data/EnumText.h"

const PlayerCollectionSlot _PlayerCampaignRewardProgressData::kSlot{
    &UserProfile::playerCampaignRewardProgessData, "player_campaign_reward_progress_data",
    "JSON/New Player Data/new_player_campaign_reward_progress_data",
    "PlayerCampaignRewardProgress=", "PlayerCampaignRewardProgressData="};

std::unique_ptr<_PlayerCampaignRewardProgressData> _PlayerCampaignRewardProgressData::Load(PlayerDataLoad* info,
                                                                                           bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerCampaignRewardProgressData>(kSlot, info, logLoaded);
}

void _PlayerCampaignRewardProgressData::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

void _PlayerCampaignRewardProgressData::AddNewProgress(MapType map) {
    // Without this return, a repeated call would replace the flags and make claimed boxes
    // claimable again.
    if (ContainsKey(map)) return;
    Set(map, std::vector<bool>(kBoxCount, false));
    Save();
}

void _PlayerCampaignRewardProgressData::ClaimReward(MapType map, int boxIndex) {
    std::vector<bool>* boxes = Find(map);
    if (boxes == nullptr) {
        DebugCustom::LogError("[ClaimReward] Map not found=" + EnumText(map));
        return;
    }
    if (boxIndex < 0 || boxIndex >= kBoxCount) {
        DebugCustom::LogError("[ClaimReward] Box index invalid=" + std::to_string(boxIndex));
        return;
    }
    // A stored list may be shorter than three, so it is grown before indexing: {true} with box 2
    // claimed becomes {true, false, true}.
    if (boxes->size() < kBoxCount) boxes->resize(kBoxCount, false);
    (*boxes)[boxIndex] = true;
    Save();
}
