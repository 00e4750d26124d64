/*
 * Runs the survival healing button, free once and then priced in gems. It heals nothing itself: an
 * accepted use only posts an event for listeners to act on.
 */
#include "battle/survival/SupportRestoreHp.h"

#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/GameData.h"

REGISTER_COMPONENT(SupportRestoreHp)

void SupportRestoreHp::Init() {
    BaseSupportItem::Init();
    if (groupFree) groupFree->SetActive(true);
    if (groupPrice) groupPrice->SetActive(false);
    priceUse = 0;
}

void SupportRestoreHp::Consume() {
    if (!IsActive()) return;
    if (Gems() < priceUse) return;
    if (priceUse > 0 && GameData::playerResources) GameData::playerResources->ConsumeGem(priceUse);
    BaseSupportItem::Consume();
    // A count of 1 puts the price up for the next use; from 2 on the item is switched off.
    if (countUsed > 1) {
        Active(false);
    } else if (countUsed == 1) {
        ShowPriced();
        priceUse = StaticValue::COST_SUPPORT_ITEM_HP;
        WritePrice(Gems());
    }
    EventDispatcher::Instance()->PostEvent(EventID::UseSupportItemHP, this);
}
