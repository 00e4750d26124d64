/*
 * Counts the quests ready to claim by matching the player's records with the static quest table,
 * and looks up whether a quest type was claimed. Loading and saving both go through
 * PlayerCollectionStore with the one slot defined here.
 */
#include "data/PlayerDailyQuestData.h"

#include "core/DebugCustom.h"
#include "data/GameData.h"

const PlayerCollectionSlot _PlayerDailyQuestData::kSlot{&UserProfile::playerDailyQuestData, "player_daily_quest_data",
                                                        "JSON/New Player Data/new_player_daily_quest_data",
                                                        "PlayerDailyQuestData=", "PlayerDailyQuestData="};

std::unique_ptr<_PlayerDailyQuestData> _PlayerDailyQuestData::Load(PlayerDataLoad* info, bool logLoaded) {
    return PlayerCollectionStore::Load<_PlayerDailyQuestData>(kSlot, info, logLoaded);
}

void _PlayerDailyQuestData::Save() const { PlayerCollectionStore::Save(kSlot, *this); }

int _PlayerDailyQuestData::GetNumberReadyQuest() const {
    const _StaticDailyQuestData* table = GameData::staticDailyQuestData.get();
    if (table == nullptr) {
        DebugCustom::LogError("[GetNumberReadyQuest] Daily quest table not loaded");
        return 0;
    }
    int ready = 0;
    for (const PlayerDailyQuestData& quest : *this) {
        if (quest.isClaimed) continue;
        const StaticDailyQuestData* record = table->GetData(quest.type);
        // A type the table lacks has no target to reach, so it is not counted. With a target of 5,
        // progress 5 counts and 4 does not.
        if (record != nullptr && quest.progress >= record->value) ++ready;
    }
    return ready;
}

bool _PlayerDailyQuestData::IsAlreadyClaimed(DailyQuestType type) const {
    for (const PlayerDailyQuestData& quest : *this)
        if (quest.type == type) return quest.isClaimed;
    return false;
}
