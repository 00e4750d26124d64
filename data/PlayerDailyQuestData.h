#pragma once
// Today's daily quests: progress and whether each was claimed. The daily
// quest tracker edits the records in place and saves; a new day renews them.
#include <memory>
#include <vector>

#include "core/JsonIO.h"
#include "data/DailyQuestType.h"
#include "data/PlayerCollectionStore.h"

struct PlayerDailyQuestData {
    static constexpr const char* kJsonCounts[] = {"progress"};
    DailyQuestType type = DailyQuestType::COMPLETE_ALL_QUEST;
    int progress = 0;
    bool isClaimed = false;

    PlayerDailyQuestData() = default;
    PlayerDailyQuestData(DailyQuestType type_, int progress_, bool isClaimed_)
        : type(type_), progress(progress_), isClaimed(isClaimed_) {}
    bool operator==(const PlayerDailyQuestData&) const = default;
};
JSON_RECORD(PlayerDailyQuestData, type, progress, isClaimed)

class _PlayerDailyQuestData : public std::vector<PlayerDailyQuestData> {
public:
    using std::vector<PlayerDailyQuestData>::vector;

    static const PlayerCollectionSlot kSlot;

    // From the profile value "player_daily_quest_data" (see PlayerCollectionStore).
    static std::unique_ptr<_PlayerDailyQuestData> Load(PlayerDataLoad* info = nullptr, bool logLoaded = true);

    // Quests not claimed whose progress has reached their static target.
    int GetNumberReadyQuest() const;
    // isClaimed of the first entry of that type; false when there is none.
    bool IsAlreadyClaimed(DailyQuestType type) const;

    void Save() const;
};

inline void to_json(Json& j, const _PlayerDailyQuestData& t) {
    j = static_cast<const std::vector<PlayerDailyQuestData>&>(t);
}
inline void from_json(const Json& j, _PlayerDailyQuestData& t) {
    j.get_to(static_cast<std::vector<PlayerDailyQuestData>&>(t));
}
