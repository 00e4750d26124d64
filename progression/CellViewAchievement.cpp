#include "progression/CellViewAchievement.h"

#include "core/SoundManager.h"
#include "progression/QuestClaims.h"
#include "progression/QuestRows.h"

REGISTER_COMPONENT(CellViewAchievement)

void CellViewAchievement::SetData(const CellViewAchievementData& row) {
    _data = row;
    UpdateInformation();
}

QuestRowDisplay CellViewAchievement::Display() const { return QuestRows::Display(_data, RewardCellCount()); }

void CellViewAchievement::ClaimReward() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
    QuestClaims::ClaimAchievement(_data, this);
}
