#pragma once
// The achievements tab of the quests popup: a recycling list of the
// achievement rows (98 high) and the tab's badge.
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateRef.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"
#include "progression/CellViewAchievementData.h"

class HudAchievement : public engine::Component, public engine::ScrollListDataSource {
public:
    static constexpr float kRowHeight = 98;
    // Raised as the tab shows: every enabled row cell applies the language.
    using OnAchievementShwown = engine::UIEvent<>;
    inline static OnAchievementShwown OnAchievementEnabled;

    engine::Ref<engine::ScrollList> scroller;
    engine::TemplateRef cellViewAchievement;
    engine::Ref<engine::Text> countNotification;  // its parent is the badge
    std::vector<CellViewAchievementData> achievementData;

    static void DeclareFields(engine::Fields<HudAchievement>& f) {
        f.Add("scroller", &HudAchievement::scroller)
            .Add("cellViewAchievement", &HudAchievement::cellViewAchievement)
            .Add("countNotification", &HudAchievement::countNotification);
    }
    const char* TypeName() const override { return "HudAchievement"; }
    void Awake() override;
    void OnEnable() override;

    void CalculateNotification();
    // Every visible cell applies the language.
    void AchievementScroll();

    int GetNumberOfCells(engine::ScrollList&) override { return static_cast<int>(achievementData.size()); }
    float GetCellViewSize(engine::ScrollList&, int) override { return kRowHeight; }
    engine::ScrollCell* GetCellView(engine::ScrollList& list, int dataIndex, int cellIndex) override;

private:
    void OnClaimReward(const CellViewAchievementData& row);
};
