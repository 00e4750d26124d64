/*
 * Runs a support button from press to event. Init hooks the click and the wave event, a press
 * reaches the virtual Consume only while the item is active, and the free-then-gems helpers give
 * subclasses a ready two-use scheme that keeps its state in countUsed and priceUse.
 */
#include "survival/BaseSupportItem.h"

#include <string>

#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/Wallet.h"

void BaseSupportItem::Init() {
    // Init may run again to re-enable the item; a second click listener would consume twice for
    // one press.
    if (!hooked_) {
        hooked_ = true;
        EventDispatcher::Instance()->RegisterListener(
            EventID::CompleteWave, [this](EventDispatcher::Sender) { OnCompleteWave(); }, this);
        if (icon)
            icon->onClick.AddListener([this] {
                if (active_) Consume();
            });
    }
    Active(true);
}

void BaseSupportItem::Active(bool isActive) {
    active_ = isActive;
    if (icon) icon->SetInteractable(isActive);
    if (!isActive) {
        if (groupFree) groupFree->SetActive(false);
        if (groupPrice) groupPrice->SetActive(false);
    }
}

int BaseSupportItem::Gems() { return Wallet::Gems(); }
int BaseSupportItem::Coins() { return Wallet::Coins(); }

void BaseSupportItem::WritePrice(int have) {
    if (!textPrice) return;
    DisplayText::Set(textPrice.get(), std::to_string(priceUse));
    // Having exactly the price counts as enough: 10 gems for a price of 10 shows kAffordable.
    textPrice->color = have < priceUse ? StaticValue::colorNotEnoughMoney : kAffordable;
}

void BaseSupportItem::ShowPriced() {
    if (groupFree) groupFree->SetActive(false);
    if (groupPrice) groupPrice->SetActive(true);
}

void BaseSupportItem::InitFreeThenGems() {
    BaseSupportItem::Init();
    if (groupFree) groupFree->SetActive(true);
    if (groupPrice) groupPrice->SetActive(false);
    priceUse = 0;
}

void BaseSupportItem::ConsumeFreeThenGems(int secondPrice, EventID used) {
    if (!IsActive()) return;
    if (!Wallet::TrySpend(RewardType::Gem, priceUse, "support item")) return;
    BaseSupportItem::Consume();
    // The first use costs 0 and leaves countUsed at 1, so the price becomes secondPrice; the
    // second makes it 2 and switches the item off.
    if (countUsed > 1) {
        Active(false);
    } else if (countUsed == 1) {
        ShowPriced();
        priceUse = secondPrice;
        WritePrice(Gems());
    }
    EventDispatcher::Instance()->PostEvent(used, this);
}
