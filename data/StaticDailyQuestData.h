#pragma once
// The daily quest table: target, texts and rewards of each quest kind. Loaded
// once per run from "JSON/Static Data/static_daily_quest_data" (a JSON array).
#include <string>
#include <vector>

#include "core/JsonIO.h"
#include "data/DailyQuestType.h"
#include "data/RewardData.h"

struct StaticDailyQuestData {
    DailyQuestType type = DailyQuestType::COMPLETE_ALL_QUEST;
    int value = 0;  // the target count
    std::string title;
    std::string description;  // "{0}" takes `value`
    int skipPrice = 0;        // nothing reads it
    std::vector<RewardData> rewards;
};
JSON_RECORD(StaticDailyQuestData, type, value, title, description, skipPrice, rewards)

class _StaticDailyQuestData : public std::vector<StaticDailyQuestData> {
public:
    using std::vector<StaticDailyQuestData>::vector;

    // First record of that type; nullptr (logged) when there is none.
    StaticDailyQuestData* GetData(DailyQuestType type);
    const StaticDailyQuestData* GetData(DailyQuestType type) const;
};

inline void to_json(Json& j, const _StaticDailyQuestData& t) {
    j = static_cast<const std::vector<StaticDailyQuestData>&>(t);
}
inline void from_json(const Json& j, _StaticDailyQuestData& t) {
    j.get_to(static_cast<std::vector<StaticDailyQuestData>&>(t));
}
