/*
 * Declares the component that holds the two lists, their tabs and the buttons that switch them,
 * all filled in from outside through DeclareFields.
 */
#pragma once
// The quests popup: switches between its two tabs and keeps both badges
// current. It always opens on the daily quests.
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "progression/HudAchievement.h"
#include "progression/HudDailyQuest.h"
#include "progression/QuestTab.h"

class QuestsController : public engine::Component {
public:
    // The two lists. Switching activates one and deactivates the other, and each computes its own
    // badge.
    engine::Ref<HudDailyQuest> dailyQuest;
    engine::Ref<HudAchievement> achievement;
    engine::Ref<QuestTab> tabAchievement, tabDailyQuest;
    // The tabs' buttons, bound at Awake.
    engine::Ref<engine::Button> buttonDailyQuest, buttonAchievement;

    static void DeclareFields(engine::Fields<QuestsController>& f) {
        // Each string pairs a setting's name with its member, so a new reference must be added
        // here as well to be filled in.
        f.Add("dailyQuest", &QuestsController::dailyQuest)
            .Add("achievement", &QuestsController::achievement)
            .Add("tabAchievement", &QuestsController::tabAchievement)
            .Add("tabDailyQuest", &QuestsController::tabDailyQuest)
            .Add("buttonDailyQuest", &QuestsController::buttonDailyQuest)
            .Add("buttonAchievement", &QuestsController::buttonAchievement);
    }
    const char* TypeName() const override { return "QuestsController"; }
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void SwitchDailyQuest();
    void SwitchAchievement();
    void CalculateNotiAchievement();
    void CalculateNotiDailyQuest();

private:
    // Set by the first Start and not cleared on disable, so reopening the popup adds no second set
    // of listeners.
    bool started_ = false;
};
