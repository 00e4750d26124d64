#pragma once
// One achievement kind ("AVM_KillEnemy" ...): the type its template carries by
// default and how it counts.
#include "data/AchievementType.h"
#include "progression/CountRule.h"

struct AchievementKind {
    const char* name = "";
    AchievementType type = AchievementType::KILL_ENEMY;
    CountRule rule;
    LiveValue live = LiveValue::None;
};
