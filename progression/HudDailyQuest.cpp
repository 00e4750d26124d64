/*
 * Feeds the day's quest rows to a recycling list and keeps them current through two notices.
 * NewDay rebuilds the rows and returns the list to the top, while a claim marks its row as claimed
 * and refreshes the visible cells. Cells also get a pointer to the row list, so a claim made in
 * one cell can change other rows.
 */
#include "progression/HudDailyQuest.h"

#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "data/EnumText.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "progression/CellViewDailyQuest.h"
#include "progression/QuestRows.h"
#include "sdk/DateTime.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(HudDailyQuest)

void HudDailyQuest::Awake() {
    engine::Ref<HudDailyQuest> self(this);
    // After every listener of this post: the tracker rebuilds the day's list
    // in its own listener, which may come later on the bus.
    EventDispatcher::Instance()->RegisterListener<DateTime>(
        EventID::NewDay,
        [self](engine::Component*, DateTime&) {
            // The Ref is checked again inside the delayed call, because the tab may be gone by the
            // time it runs.
            if (self)
                self->Invoke("RefreshDailyQuest", 0, [self] {
                    if (self) self->RefreshDailyQuest();
                });
        },
        this);
    EventDispatcher::Instance()->RegisterListener<CellViewDailyQuestData>(
        EventID::ClaimDailyQuestReward,
        [self](engine::Component*, CellViewDailyQuestData& row) {
            if (self) self->OnClaimReward(row);
        },
        this);
    if (scroller) scroller->SetDataSource(this);
}

void HudDailyQuest::OnEnable() {
    dailyQuestData = QuestRows::BuildDailyRows();
    if (scroller) scroller->ReloadData(0);
    // Raised after the reload, so that cells enabled by it can hear the event too.
    DailyScroll();
}

void HudDailyQuest::RefreshDailyQuest() {
    // Also replaces the rows the cells point to, so the reload must follow to fill the cells from
    // the new day. The language event is not raised here.
    dailyQuestData = QuestRows::BuildDailyRows();
    if (scroller) scroller->ReloadData(0);
}

void HudDailyQuest::DailyScroll() { OnDailyEnabled.Invoke(); }

void HudDailyQuest::CalculateNotification() {
    if (!countNotification) return;
    // With no text the badge is hidden, and its last text stays unchanged.
    const auto text = QuestRows::BadgeText(QuestRows::ReadyDailyQuests());
    engine::Transform* badge = countNotification->transform()->parent();
    if (badge) badge->gameObject()->SetActive(text.has_value());
    if (text) countNotification->SetText(*text);
}

engine::ScrollCell* HudDailyQuest::GetCellView(engine::ScrollList& list, int dataIndex, int) {
    auto* cell = dynamic_cast<CellViewDailyQuest*>(list.GetCellView(cellViewDailyQuest));
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(dailyQuestData.size())) return cell;
    const CellViewDailyQuestData& row = dailyQuestData[static_cast<size_t>(dataIndex)];
    cell->gameObject()->name = EnumText(row.type);
    // This points to the vector, not to a row, so it stays valid when a rebuild assigns new rows.
    // It must not outlive this tab.
    cell->rows = &dailyQuestData;
    cell->SetData(row);
    return cell;
}

void HudDailyQuest::OnClaimReward(const CellViewDailyQuestData& row) {
    // Only the flag changes here, so other values in the list are kept. It must be set before the
    // refresh, because a cell's RefreshCellView copies its row from this list over its `_data`; an
    // unmarked row would bring back the unclaimed state.
    for (auto& r : dailyQuestData)
        if (r.type == row.type) r.isClaimed = true;
    if (scroller) {
        for (engine::ScrollCell* c : scroller->activeCells())
            if (auto* cell = dynamic_cast<CellViewDailyQuest*>(c); cell && cell->_data.type == row.type)
                cell->_data = row;
        scroller->RefreshActiveCellViews();
    }
    // The rewards were paid by the claim.
    if (Popup::Exists())
        Popup::Instance()->ShowToastMessage(engine::Localization::GetTranslation("MainMenu.ClaimReward"));
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx("sfx_get_reward", 0);
}
