/*
 * Keeps hero levels in a dictionary by hero id and stores the whole collection again after each
 * level gain. A missing hero reads as level 1 and cannot be raised.
 */
#include "data/PlayerDudodData.h"

#include "core/DebugCustom.h"

const PlayerCollectionSlot _PlayerDudodData::kSlot{&UserProfile::playerDudodData, "player_dudod_data",
                                                   "JSON/New Player Data/new_player_dudod_data",
                                                   "PlayerDudods=", "PlayerDudodData="};

std::unique_ptr<_PlayerDudodData> _PlayerDudodData::Load(PlayerDataLoad* info, bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerDudodData>(kSlot, info, logLoaded);
}

void _PlayerDudodData::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

int _PlayerDudodData::GetDudodLevel(int id) const {
    if (const PlayerDudodData* hero = Find(id)) return hero->level;
    DebugCustom::LogError("[GetDudodLevel] Key not found=" + std::to_string(id));
    return 1;
}

void _PlayerDudodData::IncreaseDudodLevel(int id) {
    PlayerDudodData* hero = Find(id);
    if (hero == nullptr) {
        DebugCustom::LogError("[IncreaseDudodLevel] Key not found=" + std::to_string(id));
        return;
    }
    hero->level++;
    // Save serialises the collection as it stands, so it must follow the increment. Reaching the
    // disk is left to the next commit.
    Save();
}
