/*
 * Shows one daily-quest row and keeps its copy in step with the tab's list. Each refresh looks the
 * row up again by type, so a change the claim makes to the list reaches this cell.
 */
#include "progression/CellViewDailyQuest.h"

#include "core/SoundManager.h"
#include "engine/ui/ScrollList.h"
#include "progression/HudDailyQuest.h"
#include "progression/QuestClaims.h"
#include "progression/QuestRows.h"

REGISTER_COMPONENT(CellViewDailyQuest)

void CellViewDailyQuest::OnEnable() {
    QuestRowCell::OnEnable();
    // -1 means not subscribed, so a repeated enable adds no second listener. The callback holds a
    // plain `this`, which is why OnDisable must remove it.
    if (languageListener_ < 0)
        languageListener_ = HudDailyQuest::OnDailyEnabled.AddListener([this] { OnLanguageChanges(); });
}

void CellViewDailyQuest::OnDisable() {
    if (languageListener_ >= 0) HudDailyQuest::OnDailyEnabled.RemoveListener(languageListener_);
    languageListener_ = -1;
}

void CellViewDailyQuest::RefreshCellView() {
    // With no list or no matching type, the present copy stays and is shown.
    if (rows)
        for (const CellViewDailyQuestData& r : *rows)
            if (r.type == _data.type) {
                _data = r;
                break;
            }
    UpdateInformation();
}

void CellViewDailyQuest::SetData(const CellViewDailyQuestData& row) {
    _data = row;
    UpdateInformation();
}

QuestRowDisplay CellViewDailyQuest::Display() const { return QuestRows::Display(_data, RewardCellCount()); }

void CellViewDailyQuest::ClaimReward() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    QuestClaims::ClaimDailyQuest(_data, this, rows);
    if (engine::ScrollList* l = list()) l->RefreshActiveCellViews();
}
