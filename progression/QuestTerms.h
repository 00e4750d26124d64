#pragma once
// The localisation terms of the quests popup's rows. Achievement terms 6 to
// 12 are all lower case and stay so: the translations are keyed that way.
#include <string>

#include "data/AchievementType.h"
#include "data/DailyQuestType.h"

class QuestTerms {
public:
    QuestTerms() = delete;
    // "" for a type outside the ranges (the row keeps its table texts).
    static std::string AchievementTitle(AchievementType type);
    static std::string AchievementDescription(AchievementType type);
    static std::string DailyTitle(DailyQuestType type);
    static std::string DailyDescription(DailyQuestType type);
};
