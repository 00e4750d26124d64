#pragma once
// The three quests of a campaign stage and the stars they give at a win:
// one for the win, one each for quests 1 and 2 met. Scene data wires the calls.
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "progression/BaseQuest.h"

class QuestController : public engine::Component {
public:
    std::vector<engine::Ref<BaseQuest>> listQuest;  // a setting, three entries
    std::vector<bool> result;

    static void DeclareFields(engine::Fields<QuestController>& f) { f.Add("listQuest", &QuestController::listQuest); }
    const char* TypeName() const override { return "QuestController"; }

    void Init();
    std::string GetDescription(int index) const;
    std::string GetProgress(int index) const;
    bool IsAlreadyCompleted(int index) const;
    // Quests missing from the list count as not met.
    void LoadQuestProgressWhenWin();
    int GetStar() const;

private:
    BaseQuest* At(int index) const;
};
