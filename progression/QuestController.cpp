/*
 * Answers questions about a stage's quests by index and, at a win, freezes their state into
 * result, from which GetStar counts.
 */
#include "progression/QuestController.h"

#include <algorithm>

REGISTER_COMPONENT(QuestController)

void QuestController::Init() {
    // All false, so GetStar gives 0 until a win is loaded.
    result.assign(3, false);
    for (auto& q : listQuest)
        if (q) q->Init();
}

// Null for an index out of range or an empty slot; callers turn that into empty text or false.
BaseQuest* QuestController::At(int index) const {
    if (index < 0 || index >= static_cast<int>(listQuest.size())) return nullptr;
    return listQuest[static_cast<size_t>(index)].get();
}

std::string QuestController::GetDescription(int index) const {
    BaseQuest* q = At(index);
    return q ? q->GetDescription() : std::string();
}

std::string QuestController::GetProgress(int index) const {
    BaseQuest* q = At(index);
    return q ? q->GetCurrentProgress() : std::string();
}

bool QuestController::IsAlreadyCompleted(int index) const {
    BaseQuest* q = At(index);
    return q ? q->IsCompleted() : false;
}

void QuestController::LoadQuestProgressWhenWin() {
    result.assign(3, false);
    // Slot 0 is the win itself, so quest 0 is not asked. Quest 1 met and quest 2 not gives true,
    // true, false: two stars.
    result[0] = true;
    for (int i = 1; i < 3; ++i)
        if (BaseQuest* q = At(i)) result[static_cast<size_t>(i)] = q->IsCompleted();
}

int QuestController::GetStar() const { return static_cast<int>(std::count(result.begin(), result.end(), true)); }
