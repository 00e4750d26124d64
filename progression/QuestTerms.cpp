/*
 * Makes translation keys from enum values by adding a shifted number to a stem.
 */
#include "progression/QuestTerms.h"

namespace {

std::string AchievementTerm(AchievementType type, const char* upper, const char* lower) {
    const int t = static_cast<int>(type);
    if (t < 0 || t > 51) return "";
    // Numbers are one above the enum value: 4 gives "MainMenu.AchievementTitle5", while 5 gives
    // "mainmenu.achievementtitle6" and 11 is the last in lower case.
    return std::string(t >= 5 && t <= 11 ? lower : upper) + std::to_string(t + 1);
}

std::string DailyTerm(DailyQuestType type, const char* stem) {
    const int t = static_cast<int>(type);
    if (t < -1 || t > 29) return "";
    // Daily values start at -1, which becomes 1; then 0 becomes 2, and so on up to 29, which
    // becomes 31.
    return stem + std::to_string(t == -1 ? 1 : t + 2);
}

}  // namespace

std::string QuestTerms::AchievementTitle(AchievementType type) {
    return AchievementTerm(type, "MainMenu.AchievementTitle", "mainmenu.achievementtitle");
}

std::string QuestTerms::AchievementDescription(AchievementType type) {
    return AchievementTerm(type, "MainMenu.AchievementDescription", "mainmenu.achievementdescription");
}

std::string QuestTerms::DailyTitle(DailyQuestType type) { return DailyTerm(type, "MainMenu.QuestTitle"); }

std::string QuestTerms::DailyDescription(DailyQuestType type) { return DailyTerm(type, "MainMenu.QuestDescription"); }
