/*
 * RefreshCellView works from the cell's own copy in `_data`, so whoever changes a row must write
 * it into the cell first, as HudAchievement's claim handler does. Rewards returns a reference into
 * that same copy, not a new list.
 */
#pragma once
// One achievement row cell of the quests popup.
#include "progression/CellViewAchievementData.h"
#include "progression/QuestRowCell.h"

class CellViewAchievement : public QuestRowCell {
public:
    CellViewAchievementData _data;

    static void DeclareFields(engine::Fields<CellViewAchievement>& f) { DeclareRowFields(f); }
    const char* TypeName() const override { return "CellViewAchievement"; }
    void OnEnable() override;
    void OnDisable() override;
    void RefreshCellView() override { UpdateInformation(); }

    void SetData(const CellViewAchievementData& row);
    void ClaimReward() override;

protected:
    QuestRowDisplay Display() const override;
    const std::vector<RewardData>& Rewards() const override { return _data.rewards; }
};
