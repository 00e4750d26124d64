#pragma once
// One daily-quest row cell of the quests popup.
#include <vector>

#include "progression/CellViewDailyQuestData.h"
#include "progression/QuestRowCell.h"

class CellViewDailyQuest : public QuestRowCell {
public:
    CellViewDailyQuestData _data;
    // The tab's rows: a claim that completes the day raises its complete-all row.
    std::vector<CellViewDailyQuestData>* rows = nullptr;

    static void DeclareFields(engine::Fields<CellViewDailyQuest>& f) { DeclareRowFields(f); }
    const char* TypeName() const override { return "CellViewDailyQuest"; }
    // Takes its row again from the tab's rows (a claim may have changed it).
    void OnEnable() override;
    void OnDisable() override;
    void RefreshCellView() override;

    void SetData(const CellViewDailyQuestData& row);
    void ClaimReward() override;

protected:
    QuestRowDisplay Display() const override;
    const std::vector<RewardData>& Rewards() const override { return _data.rewards; }
};
