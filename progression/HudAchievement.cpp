/*
 * Feeds the achievement rows to a recycling list and updates them after a claim. Enabling the tab
 * builds the rows, reloads the list and raises the language event; the list gets its count, sizes
 * and cells from this object. A claim notice brings a new row, which goes into both the tab's data
 * and the visible cells.
 */
#include "progression/HudAchievement.h"

#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "data/EnumText.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "progression/CellViewAchievement.h"
#include "progression/QuestRows.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(HudAchievement)

void HudAchievement::Awake() {
    engine::Ref<HudAchievement> self(this);
    EventDispatcher::Instance()->RegisterListener<CellViewAchievementData>(
        EventID::ClaimAchievementReward,
        [self](engine::Component*, CellViewAchievementData& row) {
            if (self) self->OnClaimReward(row);
        },
        this);
    if (scroller) scroller->SetDataSource(this);
}

void HudAchievement::OnEnable() {
    // The rows come first because the reload reads them through the data source methods; reloading
    // earlier would show the previous set.
    achievementData = QuestRows::BuildAchievementRows();
    if (scroller) scroller->ReloadData(0);
    AchievementScroll();
}

void HudAchievement::AchievementScroll() { OnAchievementEnabled.Invoke(); }

void HudAchievement::CalculateNotification() {
    if (!countNotification) return;
    // No text means no badge: its object is hidden and the old text is left as it was.
    const auto text = QuestRows::BadgeText(QuestRows::ReadyAchievements());
    engine::Transform* badge = countNotification->transform()->parent();
    if (badge) badge->gameObject()->SetActive(text.has_value());
    if (text) countNotification->SetText(*text);
}

engine::ScrollCell* HudAchievement::GetCellView(engine::ScrollList& list, int dataIndex, int) {
    auto* cell = dynamic_cast<CellViewAchievement*>(list.GetCellView(cellViewAchievement));
    // An index outside the rows returns the cell without filling it; a template of another cell
    // type returns nullptr.
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(achievementData.size())) return cell;
    const CellViewAchievementData& row = achievementData[static_cast<size_t>(dataIndex)];
    cell->gameObject()->name = EnumText(row.type);
    cell->SetData(row);
    return cell;
}

void HudAchievement::OnClaimReward(const CellViewAchievementData& row) {
    // The whole row is replaced, not just a flag. Cells hold their own copies, so the list is
    // updated for cells filled later and the visible cells for the refresh below.
    for (auto& r : achievementData)
        if (r.type == row.type) r = row;
    if (scroller) {
        for (engine::ScrollCell* c : scroller->activeCells())
            if (auto* cell = dynamic_cast<CellViewAchievement*>(c); cell && cell->_data.type == row.type)
                cell->_data = row;
        scroller->RefreshActiveCellViews();
    }
    // The rewards were paid by the claim.
    if (Popup::Exists())
        Popup::Instance()->ShowToastMessage(engine::Localization::GetTranslation("MainMenu.ClaimReward"));
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx("sfx_get_reward", 0);
}
