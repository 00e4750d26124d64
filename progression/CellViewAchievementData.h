#pragma once
// One achievement row of the quests popup: the milestone it shows.
#include <string>
#include <vector>

#include "data/AchievementType.h"
#include "data/RewardData.h"

struct CellViewAchievementData {
    AchievementType type = AchievementType::KILL_ENEMY;
    bool isCompleted = false;
    std::string title;
    std::string description;
    int progress = 0;
    int target = 0;  // the shown milestone's requirement
    std::vector<RewardData> rewards;
};
