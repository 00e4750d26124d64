/*
 * Shows one achievement row and forwards its claim. SetData stores the row that Display and
 * ClaimReward later use, so it must come first.
 */
#include "progression/CellViewAchievement.h"

#include "core/SoundManager.h"
#include "progression/HudAchievement.h"
#include "progression/QuestClaims.h"
#include "progression/QuestRows.h"

REGISTER_COMPONENT(CellViewAchievement)

void CellViewAchievement::OnEnable() {
    QuestRowCell::OnEnable();
    if (languageListener_ < 0)
        languageListener_ = HudAchievement::OnAchievementEnabled.AddListener([this] { OnLanguageChanges(); });
}

void CellViewAchievement::OnDisable() {
    // The handle is -1 while not listening, so repeated enabling or disabling neither adds a
    // second listener nor removes a missing one.
    if (languageListener_ >= 0) HudAchievement::OnAchievementEnabled.RemoveListener(languageListener_);
    languageListener_ = -1;
}

void CellViewAchievement::SetData(const CellViewAchievementData& row) {
    // Stored before the refresh, because Display builds from it.
    _data = row;
    UpdateInformation();
}

QuestRowDisplay CellViewAchievement::Display() const { return QuestRows::Display(_data, RewardCellCount()); }

void CellViewAchievement::ClaimReward() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    QuestClaims::ClaimAchievement(_data, this);
}
