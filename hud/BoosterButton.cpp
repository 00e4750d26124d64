/*
 * Runs one booster entry of the selection screen: it shows stock and price, toggles the booster in
 * the shared list GameData::selectingBoosters, and buys one more through Wallet. The list is the
 * sole record of what is chosen, and IsChosen searches it whenever the look is refreshed. Select
 * and Buy change the list first and refresh afterwards, then post events for other listeners.
 * Start has to fill `data` before the first Load, because the price text and its colour are read
 * from it.
 */
#include "hud/BoosterButton.h"

#include <algorithm>

#include "core/DisplayText.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/Wallet.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"

REGISTER_COMPONENT(BoosterButton)

namespace {

int Coins() { return Wallet::Coins(); }

// Covers the five boosters that are granted as rewards. Buy sends grenades down another path, so
// they do not reach the default case.
RewardType BoosterReward(BoosterType type) {
    switch (type) {
        case BoosterType::Hp: return RewardType::BoosterHp;
        case BoosterType::Damage: return RewardType::BoosterDamage;
        case BoosterType::CoinMagnet: return RewardType::BoosterCoinMagnet;
        case BoosterType::Speed: return RewardType::BoosterSpeed;
        case BoosterType::Critical: return RewardType::BoosterCritical;
        default: return static_cast<RewardType>(-1);  // logged by the grant
    }
}

void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
}

}  // namespace

void BoosterButton::Start() {
    if (!selectButton) selectButton = GetComponent<engine::Button>();
    if (selectButton) selectButton->onClick.AddListener([this] { Select(); });
    if (buyButton) buyButton->onClick.AddListener([this] { Buy(); });
    // Without a table or a row for this type, `data` keeps its default contents.
    if (GameData::staticBoosterData)
        if (const StaticBoosterData* row = GameData::staticBoosterData->GetData(type)) data = *row;
    // Coins spent anywhere can make this price unaffordable, so the colour is worked out again on
    // each such event.
    EventDispatcher::Instance()->RegisterListener(
        EventID::ConsumeCoin, [this](EventDispatcher::Sender) { SetPriceTextColor(); }, this);
    Load();
}

// False as well when the selection list does not exist.
bool BoosterButton::IsChosen() const {
    const auto& sel = GameData::selectingBoosters;
    return sel && std::find(sel->begin(), sel->end(), type) != sel->end();
}

// Brings the whole entry in line with the current stock and selection. Stock counts as zero when
// there is no booster data. Highlight comes last because the code above it may take this type out
// of the selection.
void BoosterButton::Load() {
    int owned = GameData::playerBoosters ? GameData::playerBoosters->GetQuantityHave(type) : 0;
    if (type == BoosterType::Grenade) {
        if (textRemaining) DisplayText::Set(textRemaining.get(), "");
    } else {
        if (textRemaining) {
            DisplayText::Set(textRemaining.get(), TextFormat::N0(owned));
            textRemaining->color = owned <= 0 ? StaticValue::colorNotEnoughMoney : engine::Color::White();
        }
        // The label's parent is switched, not the label alone, so whatever else sits under that
        // parent goes with it when none are owned.
        if (labelEquip)
            if (engine::Transform* p = labelEquip->transform()->parent()) p->gameObject()->SetActive(owned > 0);
        // A booster that has run out cannot stay chosen. The erase removes every occurrence of the
        // type, so a duplicate would go too.
        if (owned <= 0 && IsChosen()) {
            auto& sel = *GameData::selectingBoosters;
            sel.erase(std::remove(sel.begin(), sel.end(), type), sel.end());
        }
    }
    if (textPrice) DisplayText::Set(textPrice.get(), TextFormat::N0(data.price));
    SetPriceTextColor();
    Highlight();
}

void BoosterButton::SetPriceTextColor() {
    // Coins equal to the price are enough: at a price of 100, 100 coins show white and 99 show the
    // warning colour.
    if (textPrice) textPrice->color = Coins() < data.price ? StaticValue::colorNotEnoughMoney : engine::Color::White();
}

// The sprite is picked before SetNativeSize, since the size is taken from the sprite then in
// place.
void BoosterButton::Highlight() {
    if (highlight) highlight->SetActive(IsChosen());
    OnLanguageChanges();
    if (labelEquip) labelEquip->SetNativeSize();
}

// A language other than English or Persian leaves the label's sprite as it was.
void BoosterButton::OnLanguageChanges() {
    if (!labelEquip) return;
    const std::string& lang = engine::Localization::CurrentLanguage();
    bool chosen = IsChosen();
    if (lang == engine::Localization::kEnglish)
        labelEquip->sprite = chosen ? sprUnequip : sprEquip;
    else if (lang == engine::Localization::kPersian)
        labelEquip->sprite = chosen ? sprUnequip_FA : sprEquip_FA;
}

// Toggles the choice only for a non-grenade booster in stock. The SelectBooster event goes out in
// every case, so listeners also hear of taps on an entry that cannot be chosen.
void BoosterButton::Select() {
    Click();
    int owned = GameData::playerBoosters ? GameData::playerBoosters->GetQuantityHave(type) : 0;
    if (type != BoosterType::Grenade && owned > 0 && GameData::selectingBoosters) {
        auto& sel = *GameData::selectingBoosters;
        if (IsChosen())
            sel.erase(std::remove(sel.begin(), sel.end(), type), sel.end());
        else
            sel.push_back(type);
        Highlight();
    }
    EventDispatcher::Instance()->PostEvent(EventID::SelectBooster, nullptr, data);
    if (GameData::isShowingTutorial && type == BoosterType::CoinMagnet)
        EventDispatcher::Instance()->PostEvent(EventID::SubStepSelectBooster, nullptr);
}

// Buys one unit and, for a non-grenade booster, chooses it at once. The wallet call comes first,
// and a refusal returns before the selection, display or purchase events are touched.
bool BoosterButton::Buy() {
    const bool bought =
        type == BoosterType::Grenade
            ? Wallet::TryBuyGrenades(RewardType::Coin, data.price, kGrenadeId, 1, "grenade bought")
            : Wallet::TryBuy(RewardType::Coin, data.price, {RewardData(BoosterReward(type), 1)}, "booster bought");
    if (!bought) {
        Click();
        return false;
    }
    if (type == BoosterType::Grenade) {
        // A grenade purchase posts this event and also the BuyBooster event further down.
        EventDispatcher::Instance()->PostEvent(EventID::BuyGrenade, nullptr);
    } else if (GameData::selectingBoosters && !IsChosen()) {
        // The IsChosen test keeps the type from being listed twice when more stock is bought for a
        // chosen booster.
        GameData::selectingBoosters->push_back(type);
    }
    // Comes after the purchase and the push, so the refresh reads the new stock and shows the
    // highlight.
    Load();
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_PURCHASE_SUCCESS);
    EventDispatcher::Instance()->PostEvent(EventID::BuyBooster, nullptr, type);
    if (GameData::isShowingTutorial && type == BoosterType::CoinMagnet)
        EventDispatcher::Instance()->PostEvent(EventID::SubStepBuyBooster, nullptr);
    return true;
}
