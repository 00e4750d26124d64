#pragma once
// One step of an achievement's ladder: the progress to reach and what it pays.
#include <vector>

#include "core/JsonIO.h"
#include "data/RewardData.h"

struct AchievementMilestone {
    int requirement = 0;
    std::vector<RewardData> rewards;
};
JSON_RECORD(AchievementMilestone, requirement, rewards)
