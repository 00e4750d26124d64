/*
 * Sells grenades for coins and announces the quantity once the purchase succeeds. The item starts
 * at its coin price with no free use, and the second use switches it off. Without an equipped
 * grenade the purchase goes to id 500.
 */
#include "survival/SupportGrenades.h"

#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/ProfileManager.h"
#include "data/UserProfile.h"
#include "data/Wallet.h"
#include "ui/BattleFlow.h"

REGISTER_COMPONENT(SupportGrenades)

int SupportGrenades::EquippedGrenadeId() { return BattleFlow::Equipment().grenadeId.value_or(500); }

void SupportGrenades::Init() {
    BaseSupportItem::Init();
    if (groupFree) groupFree->SetActive(false);
    if (groupPrice) groupPrice->SetActive(true);
    priceUse = StaticValue::COST_SUPPORT_ITEM_GRENADE;
    WritePrice(Coins());
}

void SupportGrenades::Consume() {
    if (!IsActive()) return;
    // A refused purchase returns before the use is counted or the event is posted.
    if (Coins() < priceUse ||
        !Wallet::TryBuyGrenades(RewardType::Coin, StaticValue::COST_SUPPORT_ITEM_GRENADE, EquippedGrenadeId(),
                                StaticValue::SUPPORT_ITEM_GRENADE_INCREASE, "support grenades"))
        return;
    BaseSupportItem::Consume();
    if (countUsed > 1)
        Active(false);
    else
        WritePrice(Coins());
    int quantity = StaticValue::SUPPORT_ITEM_GRENADE_INCREASE;
    EventDispatcher::Instance()->PostEvent(EventID::UseSupportItemGrenade, this, quantity);
}
