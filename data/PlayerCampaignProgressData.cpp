/*
 * Ties the older campaign progress to its profile value and passes loading and saving to the
 * shared collection store.
 */
#include "data/PlayerCampaignProgressData.h"

// The nullptr is the new-player path: this collection has no starting file.
const PlayerCollectionSlot _PlayerCampaignProgressData::kSlot{&UserProfile::playerCampaignProgessData,
                                                              "player_campaign_progress_data", nullptr,
                                                              "PlayerCampaignProgress OLD=", "PlayerCampaignProgress="};

std::unique_ptr<_PlayerCampaignProgressData> _PlayerCampaignProgressData::Load(PlayerDataLoad* info) {
    return PlayerCollectionStore::Load<_PlayerCampaignProgressData>(kSlot, info, false);
}

void _PlayerCampaignProgressData::Save() const { PlayerCollectionStore::Save(kSlot, *this); }
