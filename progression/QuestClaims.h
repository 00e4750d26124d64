#pragma once
// The quests popup's claims: the saved record changes and is saved, the
// claim's notice is posted, and the rewards are paid through RewardUtils.
#include <vector>

#include "data/RewardData.h"
#include "engine/core/Component.h"
#include "progression/CellViewAchievementData.h"
#include "progression/CellViewDailyQuestData.h"

class QuestClaims {
public:
    QuestClaims() = delete;

    // The shown milestone: the row moves to the next one (or to done), the
    // record's claimTimes rises (a record is made when there is none, so the
    // same milestone cannot be claimed again). Returns what was paid; nothing
    // for a row that is not ready.
    static std::vector<RewardData> ClaimAchievement(CellViewAchievementData& row, engine::Component* sender);

    // The quest of the row, once. When this claim leaves every other quest
    // of the day claimed, "complete all" is posted, once, and the
    // COMPLETE_ALL_QUEST rows of `rows` rise by one.
    static std::vector<RewardData> ClaimDailyQuest(CellViewDailyQuestData& row, engine::Component* sender,
                                                   std::vector<CellViewDailyQuestData>* rows = nullptr);
};
