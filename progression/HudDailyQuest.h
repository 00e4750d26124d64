#pragma once
// The daily-quest tab of the quests popup: a recycling list of the
// achievement rows (98 high) and the tab's badge.
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "progression/CellViewDailyQuestData.h"

class HudDailyQuest : public engine::Component, public engine::ScrollListDataSource {
public:
    static constexpr float kRowHeight = 98;
    // Raised as the tab shows: every enabled row cell applies the language.
    using OnDailyShown = engine::UIEvent<>;
    inline static OnDailyShown OnDailyEnabled;

    engine::Ref<engine::ScrollList> scroller;
    engine::TemplateRef cellViewDailyQuest;
    engine::Ref<engine::Text> countNotification;  // its parent is the badge
    std::vector<CellViewDailyQuestData> dailyQuestData;

    static void DeclareFields(engine::Fields<HudDailyQuest>& f) {
        f.Add("scroller", &HudDailyQuest::scroller)
            .Add("cellViewDailyQuest", &HudDailyQuest::cellViewDailyQuest)
            .Add("countNotification", &HudDailyQuest::countNotification);
    }
    const char* TypeName() const override { return "HudDailyQuest"; }
    void Awake() override;
    void OnEnable() override;

    void CalculateNotification();
    // Every visible cell applies the language.
    void DailyScroll();
    // The day's rows again, the list from the top (a new day).
    void RefreshDailyQuest();

    int GetNumberOfCells(engine::ScrollList&) override { return static_cast<int>(dailyQuestData.size()); }
    float GetCellViewSize(engine::ScrollList&, int) override { return kRowHeight; }
    engine::ScrollCell* GetCellView(engine::ScrollList& list, int dataIndex, int cellIndex) override;

private:
    void OnClaimReward(const CellViewDailyQuestData& row);
};
