/*
 * Runs the survival bomb button: the first use is free, the second costs gems, and then the button
 * goes inactive. Each accepted use posts an event carrying this item.
 */
#include "battle/survival/SupportBomb.h"

#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/GameData.h"

REGISTER_COMPONENT(SupportBomb)

void SupportBomb::Init() {
    BaseSupportItem::Init();
    if (groupFree) groupFree->SetActive(true);
    if (groupPrice) groupPrice->SetActive(false);
    priceUse = 0;
}

void SupportBomb::Consume() {
    if (!IsActive()) return;
    if (Gems() < priceUse) return;
    // Charged before the price changes below, so the use that sets the price still pays the old
    // one, 0 after Init.
    if (priceUse > 0 && GameData::playerResources) GameData::playerResources->ConsumeGem(priceUse);
    BaseSupportItem::Consume();
    if (countUsed > 1) {
        Active(false);
    } else if (countUsed == 1) {
        ShowPriced();
        priceUse = StaticValue::COST_SUPPORT_ITEM_BOMB;
        WritePrice(Gems());
    }
    EventDispatcher::Instance()->PostEvent(EventID::UseSupportItemBomb, this);
}
