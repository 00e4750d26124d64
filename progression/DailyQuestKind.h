#pragma once
// One daily-quest kind ("DQ_KillEnemy" ...): the type its template carries and
// how it counts.
#include "data/DailyQuestType.h"
#include "progression/CountRule.h"

struct DailyQuestKind {
    const char* name = "";
    DailyQuestType type = DailyQuestType::COMPLETE_ALL_QUEST;
    CountRule rule;
};
