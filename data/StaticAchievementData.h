#pragma once
// The achievement table: each kind's texts and ladder of milestones. Loaded
// once per run from "JSON/Static Data/static_achievement_data" (a JSON array).
#include <string>
#include <vector>

#include "core/JsonIO.h"
#include "data/AchievementMilestone.h"
#include "data/AchievementType.h"

struct StaticAchievementData {
    AchievementType type = AchievementType::KILL_ENEMY;
    std::string title;
    std::string description;                       // "{0}" takes the shown milestone's requirement
    std::vector<AchievementMilestone> milestones;  // in claiming order, at least one
    // Worked out by SortByState; whatever the file says is overwritten.
    bool isReady = false;
    bool isCompleted = false;
};
JSON_RECORD(StaticAchievementData, type, title, description, milestones, isReady, isCompleted)

class _StaticAchievementData : public std::vector<StaticAchievementData> {
public:
    using std::vector<StaticAchievementData>::vector;

    // First record of that type; nullptr (logged) when there is none.
    StaticAchievementData* GetData(AchievementType type);
    const StaticAchievementData* GetData(AchievementType type) const;

    // Milestone `index` of the type's first record; nullptr (logged) when the
    // type or the index is not there.
    const AchievementMilestone* GetMilestone(AchievementType type, int index) const;

    // Works out isCompleted / isReady of every record from the player's
    // achievements and reorders the table in place: unfinished before
    // completed, ready before not ready, then by type; ties keep their order.
    // `player` is the player's achievement collection: anything whose
    // Find(type) gives a pointer to a record with `progress` and `claimTimes`.
    template <class PlayerAchievements>
    void SortByState(const PlayerAchievements& player) {
        for (auto& record : *this) {
            const auto* entry = player.Find(record.type);
            ApplyState(record, entry != nullptr, entry ? entry->progress : 0, entry ? entry->claimTimes : 0);
        }
        OrderByState();
    }

private:
    static void ApplyState(StaticAchievementData& record, bool hasEntry, int progress, int claimTimes);
    void OrderByState();
};

inline void to_json(Json& j, const _StaticAchievementData& t) {
    j = static_cast<const std::vector<StaticAchievementData>&>(t);
}
inline void from_json(const Json& j, _StaticAchievementData& t) {
    j.get_to(static_cast<std::vector<StaticAchievementData>&>(t));
}
