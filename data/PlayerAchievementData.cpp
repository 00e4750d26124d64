/*
 * Keeps the achievement records by way of the shared collection store and answers progress
 * questions by comparing them with the static achievement table. Both queries pair a player's
 * entry with the table's record of the same kind and read claimTimes as the index of the next
 * milestone to claim. The table must be loaded first; until then they log an error and answer 0 or
 * false.
 */
#include "data/PlayerAchievementData.h"

#include "core/DebugCustom.h"
#include "data/GameData.h"

const PlayerCollectionSlot _PlayerAchievementData::kSlot{&UserProfile::playerAchievementData, "player_achievement_data",
                                                         "JSON/New Player Data/new_player_achievement_data",
                                                         "PlayerAchievementData=", "PlayerAchievementData="};

std::unique_ptr<_PlayerAchievementData> _PlayerAchievementData::Load(PlayerDataLoad* info, bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerAchievementData>(kSlot, info, logLoaded);
}

void _PlayerAchievementData::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

int _PlayerAchievementData::GetNumberReadyAchievement() const {
    const _StaticAchievementData* table = GameData::staticAchievementData.get();
    if (table == nullptr) {
        DebugCustom::LogError("[GetNumberReadyAchievement] Achievement table not loaded");
        return 0;
    }
    int ready = 0;
    for (const auto& [type, entry] : *this) {
        const StaticAchievementData* record = table->GetData(type);
        if (record == nullptr) continue;
        const int milestones = static_cast<int>(record->milestones.size());
        // Tested before the list is indexed: with 3 milestones, claimTimes 0 to 2 are valid
        // indexes and 3 means all are claimed.
        if (entry.claimTimes < 0 || entry.claimTimes >= milestones) continue;
        // An entry adds at most 1: with requirements 10, 20, 30, claimTimes 1 and progress 50,
        // only the 20 is compared.
        if (entry.progress >= record->milestones[entry.claimTimes].requirement) ++ready;
    }
    return ready;
}

bool _PlayerAchievementData::IsAlreadyCompleted(AchievementType type) const {
    const _StaticAchievementData* table = GameData::staticAchievementData.get();
    if (table == nullptr) {
        DebugCustom::LogError("[IsAlreadyCompleted] Achievement table not loaded");
        return false;
    }
    const StaticAchievementData* record = table->GetData(type);
    const PlayerAchievementData* entry = Find(type);
    if (entry == nullptr || record == nullptr) return false;
    return entry->claimTimes >= static_cast<int>(record->milestones.size());
}
