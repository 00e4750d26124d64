/*
 * Loads and saves the passed stages through the shared collection store and hands out their flags
 * as padded copies.
 */
#include "data/PlayerCampaignStageProgressData.h"

const PlayerCollectionSlot _PlayerCampaignStageProgressData::kSlot{
    &UserProfile::playerCampaignStageProgessData, "player_campaign_stage_progress_data",
    "JSON/New Player Data/new_player_campaign_stage_progress_data",
    "PlayerCampaignProgress=", "PlayerCampaignStageProgressData="};

std::unique_ptr<_PlayerCampaignStageProgressData> _PlayerCampaignStageProgressData::Load(PlayerDataLoad* info,
                                                                                         bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerCampaignStageProgressData>(kSlot, info, logLoaded);
}

void _PlayerCampaignStageProgressData::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

std::vector<bool> _PlayerCampaignStageProgressData::GetProgress(const std::string& stageId) const {
    std::vector<bool> flags;
    if (const std::vector<bool>* stored = Find(stageId)) flags = *stored;
    // Pads the copy only, so callers can index all three flags while the stored list keeps its
    // length: a stored {true} is returned as {true, false, false}.
    if (flags.size() < kFlagCount) flags.resize(kFlagCount, false);
    return flags;
}
