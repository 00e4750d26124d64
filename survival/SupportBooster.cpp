/*
 * Offers one random booster at a time and announces its type when it is used. Init rolls the first
 * offer at price 0. Consume takes payment, marks the wave as used and moves on to the paid price,
 * and OnCompleteWave clears that mark and rolls again.
 */
#include "survival/SupportBooster.h"

#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "data/GameResourcesUtils.h"
#include "data/RewardData.h"
#include "data/Wallet.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(SupportBooster)

void SupportBooster::RandomBooster() {
    static constexpr BoosterType kTypes[3] = {BoosterType::Damage, BoosterType::Critical, BoosterType::Speed};
    static constexpr RewardType kPictures[3] = {RewardType::BoosterDamage, RewardType::BoosterCritical,
                                                RewardType::BoosterSpeed};
    // Both ends are included, and the one roll indexes both tables, so their order must match.
    int roll = engine::Random::Range(0, 2);
    type = kTypes[roll];
    if (boosterImage)
        if (auto* image = boosterImage->GetComponent<engine::Image>()) {
            if (auto sprite = GameResourcesUtils::GetRewardImage(kPictures[roll])) image->sprite = sprite;
            image->SetNativeSize();
        }
}

void SupportBooster::Init() {
    BaseSupportItem::Init();
    if (groupFree) groupFree->SetActive(true);
    if (groupPrice) groupPrice->SetActive(false);
    isUsedCurrentWave = false;
    priceUse = 0;
    RandomBooster();
}

void SupportBooster::Consume() {
    if (!IsActive()) return;
    // The wave check comes first, so a second press in the same wave spends nothing.
    if (isUsedCurrentWave || !Wallet::TrySpend(RewardType::Gem, priceUse, "support booster")) return;
    isUsedCurrentWave = true;
    BaseSupportItem::Consume();
    if (countUsed >= kMaxUses) {
        Active(false);
    } else {
        ShowPriced();
        // The paid use costs 20 gems, not the constant's 10.
        priceUse = kPaidPrice;
        WritePrice(Gems());
    }
    // Listeners receive the payload by reference, so they get a copy and not the member.
    BoosterType offered = type;
    EventDispatcher::Instance()->PostEvent(EventID::UseSupportItemBooster, this, offered);
}

void SupportBooster::OnCompleteWave() {
    isUsedCurrentWave = false;
    // After the fifth use no new offer is rolled.
    if (countUsed <= kMaxUses - 1) RandomBooster();
}

void SupportBooster::Active(bool isActive) {
    BaseSupportItem::Active(isActive);
    if (!boosterImage) return;
    // Display only: the picture never takes the press.
    if (auto* image = boosterImage->GetComponent<engine::Image>()) image->raycastTarget = false;
    boosterImage->SetInteractable(isActive);
}
