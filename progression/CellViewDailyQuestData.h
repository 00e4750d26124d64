/*
 * Plain values for one row, copied between the tab's list and its cells; `type` is the key that
 * matches the copies.
 */
#pragma once
// One daily-quest row of the quests popup.
#include <string>
#include <vector>

#include "data/DailyQuestType.h"
#include "data/RewardData.h"

struct CellViewDailyQuestData {
    DailyQuestType type = DailyQuestType::COMPLETE_ALL_QUEST;
    std::string title;
    std::string description;
    bool isClaimed = false;
    int progress = 0;
    int target = 0;
    std::vector<RewardData> rewards;
};
