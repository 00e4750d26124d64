/*
 * Sells through two flows, both started by buttons that Awake binds by scene path. Purchases in
 * points go through PayWithPoints, which takes the price and tells the caller whether it may grant
 * the goods. Exchanges look up a fixed rate, ask in a popup, and swap the currencies in one
 * Wallet::TryBuy from the popup's callback. The points balance is not kept here: it is read and
 * written through GoogleAds when that instance exists, otherwise through RewardedPointsStore.
 * First-purchase flags in the user profile decide both the gems a tier pays and which bonus badges
 * show.
 */
#include "menus/ShopIAP.h"

#include <functional>

#include "core/DebugCustom.h"
#include "core/JsonIO.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "core/TextFormat.h"
#include "data/GameData.h"
#include "data/PlayerResourcesData.h"
#include "data/ProfileManager.h"
#include "data/Wallet.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "menus/PanelIAP.h"
#include "services/GoogleAds.h"
#include "services/RewardedPointsStore.h"
#include "ui/Popup.h"

REGISTER_COMPONENT(ShopIAP)

namespace {

// Size of the tables in Row, Price and Badge, which are indexed by the Tier value without a range
// check. A new tier needs an entry in each of them, at the same position.
constexpr int kTiers = 6;
// Price labels written: 0 to 5 the gem tiers, 13 to 15 the essentials.
constexpr int kFirstEssentialLabel = 13;

void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->PlaySfxClick();
}

void Toast(const std::string& text, ToastLength length) {
    if (Popup* popup = Popup::Instance()) popup->ShowToastMessage(text, length);
}

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

}  // namespace

void ShopIAP::DeclareFields(engine::Fields<ShopIAP>& f) {
    f.Add("gemPanel", &ShopIAP::gemPanel)
        .Add("coinPanel", &ShopIAP::coinPanel)
        .Add("essentialPanel", &ShopIAP::essentialPanel)
        .Add("Gem100Price", &ShopIAP::Gem100Price)
        .Add("Gem300Price", &ShopIAP::Gem300Price)
        .Add("Gem500Price", &ShopIAP::Gem500Price)
        .Add("Gem1000Price", &ShopIAP::Gem1000Price)
        .Add("Gem2500Price", &ShopIAP::Gem2500Price)
        .Add("Gem5000Price", &ShopIAP::Gem5000Price)
        .Add("EssentialPrice1", &ShopIAP::EssentialPrice1)
        .Add("EssentialPrice2", &ShopIAP::EssentialPrice2)
        .Add("EssentialPrice3", &ShopIAP::EssentialPrice3)
        .Add("bonusGem100", &ShopIAP::bonusGem100)
        .Add("bonusGem300", &ShopIAP::bonusGem300)
        .Add("bonusGem500", &ShopIAP::bonusGem500)
        .Add("bonusGem1000", &ShopIAP::bonusGem1000)
        .Add("bonusGem2500", &ShopIAP::bonusGem2500)
        .Add("bonusGem5000", &ShopIAP::bonusGem5000)
        .Add("topImage", &ShopIAP::topImage)
        .Add("topEnglish", &ShopIAP::topEnglish)
        .Add("topPersian", &ShopIAP::topPersian)
        .Add("priceLabels", &ShopIAP::priceLabels)
        .Add("PIAP", &ShopIAP::PIAP)
        .Add("gotoPanelRewardedVideo", &ShopIAP::gotoPanelRewardedVideo)
        .Add("exchangeGems", &ShopIAP::exchangeGems)
        .Add("exchangeMedals", &ShopIAP::exchangeMedals);
}

// Rows stand in Tier order. The tier's name is not its payout: Gem300 pays 315 gems, or 630 the
// first time. The member pointer lets BuyGem and CheckLabelBonusGem handle every tier's flag with
// the same code.
const ShopIAP::TierRow& ShopIAP::Row(Tier tier) {
    static const TierRow rows[kTiers] = {
        {100, 200, &UserProfile::isFirstBuyGem100},    {315, 630, &UserProfile::isFirstBuyGem300},
        {550, 1100, &UserProfile::isFirstBuyGem500},   {1250, 2500, &UserProfile::isFirstBuyGem1000},
        {3750, 7500, &UserProfile::isFirstBuyGem2500}, {10000, 20000, &UserProfile::isFirstBuyGem5000},
    };
    return rows[static_cast<int>(tier)];
}

// The array is rebuilt on each call, so it follows the current field values. Its order must match
// Tier.
int ShopIAP::Price(Tier tier) const {
    const int prices[kTiers] = {Gem100Price, Gem300Price, Gem500Price, Gem1000Price, Gem2500Price, Gem5000Price};
    return prices[static_cast<int>(tier)];
}

engine::Ref<engine::GameObject> ShopIAP::Badge(Tier tier) const {
    const engine::Ref<engine::GameObject> badges[kTiers] = {bonusGem100,  bonusGem300,  bonusGem500,
                                                            bonusGem1000, bonusGem2500, bonusGem5000};
    return badges[static_cast<int>(tier)];
}

void ShopIAP::Awake() {
    engine::Ref<ShopIAP> self(this);
    // The listener holds a Ref and tests it, so a call that comes after the component is gone does
    // nothing. The returned id is kept for OnDestroy.
    languageListener_ = engine::Localization::AddLanguageChangedListener([self] {
        if (self) self->onLanguageChanges();
    });
    // The listener covers later changes only, so the current language's picture is set here.
    onLanguageChanges();
    CheckLabelBonusGem();
    WireButtons();
}

// Paths are relative to this object's transform. A missing object or Button component is logged
// and skipped, and the remaining buttons still get bound. Each call adds listeners, so a second
// call would make one press buy twice.
void ShopIAP::WireButtons() {
    auto bind = [this](const std::string& path, std::function<void()> fn) {
        engine::Transform* t = transform()->Find(path);
        engine::Button* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (b == nullptr) {
            DebugCustom::LogWarning("[ShopIAP] No button " + path);
            return;
        }
        b->onClick.AddListener(std::move(fn));
    };
    // Scene names count from 1 and tiers from 0: i = 3 binds "Gems/Gem 4/Button Buy" to
    // Tier::Gem1000.
    for (int i = 0; i < kTiers; ++i)
        bind("Gems/Gem " + std::to_string(i + 1) + "/Button Buy", [this, i] { BuyGem(static_cast<Tier>(i)); });
    for (int pack = 1; pack <= 3; ++pack)
        bind("Essentials/Essentials " + std::to_string(pack) + "/Button Buy",
             [this, pack] { BuyBattleEssentials(pack); });
    // One counter runs through both loops, so medal buttons follow the gem ones: with five gem
    // amounts, the 25-medal exchange is "Coins/Exchange 6". Adding a gem amount moves the medal
    // buttons on by one. An amount also needs a rate in CoinsForGems or CoinsForMedals, or its
    // button only logs an error.
    int k = 1;
    for (int gem : exchangeGems)
        bind("Coins/Exchange " + std::to_string(k++) + "/Button Exchange", [this, gem] { ExchangeGemToCoin(gem); });
    for (int medal : exchangeMedals)
        bind("Coins/Exchange " + std::to_string(k++) + "/Button Exchange",
             [this, medal] { ExchangeMedalToCoin(medal); });
}

void ShopIAP::OnDestroy() {
    // -1 marks that no listener is registered.
    if (languageListener_ >= 0) engine::Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = -1;
}

void ShopIAP::ShowPanels(bool gem, bool coin, bool essential) {
    SetShown(gemPanel, gem);
    SetShown(coinPanel, coin);
    SetShown(essentialPanel, essential);
}

void ShopIAP::OpenGemShop() {
    ShowPanels(true, false, false);
    // Prices are written at each opening. The loop stops at the shorter of the tier count and the
    // label list, and empty slots are passed over.
    for (int i = 0; i < kTiers && i < static_cast<int>(priceLabels.size()); ++i)
        if (priceLabels[i]) priceLabels[i]->SetText(std::to_string(Price(static_cast<Tier>(i))));
    CheckLabelBonusGem();
    Click();
}

void ShopIAP::OpenCoinShop() {
    onLanguageChanges();
    ShowPanels(false, true, false);
    Click();
}

void ShopIAP::OpenEssentialShop() {
    ShowPanels(false, false, true);
    const int prices[3] = {EssentialPrice1, EssentialPrice2, EssentialPrice3};
    for (int i = 0; i < 3; ++i) {
        // Packs 1 to 3 use labels 13, 14 and 15. With a list of 14 labels only the first pack's
        // price is written.
        const int label = kFirstEssentialLabel + i;
        if (label < static_cast<int>(priceLabels.size()) && priceLabels[label])
            priceLabels[label]->SetText(std::to_string(prices[i]));
    }
    Click();
}

// A language other than these two leaves the picture as it was.
void ShopIAP::onLanguageChanges() {
    if (!topImage) return;
    const std::string& language = engine::Localization::CurrentLanguage();
    if (language == engine::Localization::kEnglish)
        topImage->sprite = topEnglish;
    else if (language == engine::Localization::kPersian)
        topImage->sprite = topPersian;
}

// A badge shows while the tier's first-purchase amount is still to be had. With no profile all
// badges show, which agrees with BuyGem paying the first amount in that case.
void ShopIAP::CheckLabelBonusGem() {
    UserProfile* profile = ProfileManager::UserProfile();
    for (int i = 0; i < kTiers; ++i) {
        const Tier tier = static_cast<Tier>(i);
        const bool bought = profile && static_cast<bool>(profile->*(Row(tier).bought));
        SetShown(Badge(tier), !bought);
    }
}

void ShopIAP::Hide() { gameObject()->SetActive(false); }

// PayWithPoints chooses where to save by the same test, so the balance is written back to the
// place it was read from. Keep the two in step.
int ShopIAP::StoredPoints() {
    if (GoogleAds* ads = GoogleAds::instance()) return ads->GetRewardedVideoPoints();
    return RewardedPointsStore::Current().Load();
}

// Returns true once the points are taken, so the caller must then deliver. On false the balance is
// untouched and the player has already been told. A balance equal to the price is enough: 35
// points pay for a price of 35 and leave 0.
bool ShopIAP::PayWithPoints(int price) {
    const int points = StoredPoints();
    if (points < price) {
        Toast(engine::Localization::GetTranslation(kTermNotEnoughPoints), ToastLength::Long);
        SetShown(gotoPanelRewardedVideo, true);
        return false;
    }
    if (GoogleAds* ads = GoogleAds::instance())
        ads->SaveRewardedVideoPoints(points - price);
    else
        RewardedPointsStore::Current().Save(points - price);
    // The balance is read again after saving, so the panel shows what is really stored.
    if (PIAP) PIAP->SetPoints(StoredPoints());
    return true;
}

void ShopIAP::BuyGem(Tier tier) {
    if (!PayWithPoints(Price(tier))) return;
    const TierRow& row = Row(tier);
    UserProfile* profile = ProfileManager::UserProfile();
    // The flag must be read before it is set below, or a first purchase would pay the repeat
    // amount. Gem500 pays 1100 gems the first time and 550 after that.
    const bool boughtBefore = profile && static_cast<bool>(profile->*(row.bought));
    const int amount = boughtBefore ? row.gems : row.firstGems;
    if (profile) (profile->*(row.bought)).Set(true);
    Wallet::Grant({{RewardType::Gem, amount}}, "gems bought with points");
    Toast(TextFormat::Format(engine::Localization::GetTranslation(kTermReceivedGems), amount), ToastLength::Normal);
    // Needs the flag already set, so that the badge of the tier just bought disappears.
    CheckLabelBonusGem();
}

// Reads and parses the resource on every call. A missing resource gives an empty list silently, a
// parse error gives one with a log entry, and the caller treats both alike.
std::vector<RewardData> ShopIAP::EssentialsPack(int pack) {
    const std::string path = kEssentialsPath + std::to_string(pack);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return {};
    std::string error;
    std::optional<std::vector<RewardData>> rewards = jsonio::Parse<std::vector<RewardData>>(*text, &error);
    if (!rewards) {
        DebugCustom::LogError("[ShopIAP] Unreadable pack " + path + ": " + error);
        return {};
    }
    return *rewards;
}

void ShopIAP::BuyBattleEssentials(int pack) {
    const int prices[3] = {EssentialPrice1, EssentialPrice2, EssentialPrice3};
    // Must come before prices[pack - 1], which has room for packs 1 to 3 only.
    if (pack < 1 || pack > 3) return;
    const std::vector<RewardData> rewards = EssentialsPack(pack);
    // An unreadable pack is not sold: the points would buy nothing.
    if (rewards.empty()) {
        Toast(engine::Localization::GetTranslation(kTermUnavailable), ToastLength::Normal);
        return;
    }
    if (!PayWithPoints(prices[pack - 1])) return;
    // The popup shows the rewards Grant returns, not the list read from the resource.
    const std::vector<RewardData> paid = Wallet::Grant(rewards, "essentials bought with points");
    if (Popup* popup = Popup::Instance()) popup->ShowReward(paid);
}

// The rate improves with the amount, so it can't be worked out by multiplying: 50 gems bring 100
// coins each, 1000 gems bring 150 each.
std::optional<int> ShopIAP::CoinsForGems(int gem) {
    switch (gem) {
        case 50: return 5000;
        case 100: return 12000;
        case 250: return 32500;
        case 500: return 70000;
        case 1000: return 150000;
        default: return std::nullopt;
    }
}

std::optional<int> ShopIAP::CoinsForMedals(int medal) {
    if (medal == 25) return 2500;
    return std::nullopt;
}

void ShopIAP::ExchangeGemToCoin(int gem) {
    const std::optional<int> coins = CoinsForGems(gem);
    // An amount with no rate would take gems for nothing.
    if (!coins) {
        DebugCustom::LogError("[ShopIAP] No rate for gems=" + std::to_string(gem));
        return;
    }
    Popup* popup = Popup::Instance();
    // Without a popup nobody can confirm, so nothing is exchanged.
    if (!popup) return;
    const std::string title = engine::Localization::GetTranslation(kTermTitle);
    // This early check only chooses which dialog to show. The gems are taken later, by TryBuy in
    // the confirmation callback. When they are short, the dialog offers to open the gem tab
    // instead.
    if (Wallet::Gems() < gem) {
        engine::Ref<ShopIAP> self(this);
        popup->Show(engine::Localization::GetTranslation(kTermNotEnoughGems), title, PopupType::YesNo, [self] {
            if (self) self->OpenGemShop();
        });
        return;
    }
    const std::string text = TextFormat::Format(engine::Localization::GetTranslation(kTermExchangeGem),
                                                PanelIAP::Colored(std::to_string(gem), "#00ffffff"),
                                                PanelIAP::Colored(std::to_string(*coins), "#ffff00ff"));
    // The callback runs after this method has returned, so it takes plain copies and does not need
    // the shop to exist any more.
    const int paid = gem, got = *coins;
    popup->Show(text, title, PopupType::YesNo, [paid, got] {
        // When TryBuy refuses, the callback ends without the success sound.
        if (!Wallet::TryBuy(RewardType::Gem, paid, {{RewardType::Coin, got}}, "gems exchanged for coins")) return;
        if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_PURCHASE_SUCCESS, 0);
    });
}

void ShopIAP::ExchangeMedalToCoin(int medal) {
    Click();
    const std::optional<int> coins = CoinsForMedals(medal);
    if (!coins) {
        DebugCustom::LogError("[ShopIAP] No rate for medals=" + std::to_string(medal));
        return;
    }
    // Missing player resources count as 0 medals and end in the "not enough" toast. Unlike the gem
    // exchange, a shortage here offers no other tab.
    const int owned = GameData::playerResources ? GameData::playerResources->medal : 0;
    if (owned < medal) {
        Toast(engine::Localization::GetTranslation(kTermNotEnoughMedals), ToastLength::Normal);
        return;
    }
    Popup* popup = Popup::Instance();
    if (!popup) return;
    const std::string text = TextFormat::Format(engine::Localization::GetTranslation(kTermExchangeMedal),
                                                PanelIAP::Colored(std::to_string(medal), "yellow"),
                                                PanelIAP::Colored(std::to_string(*coins), "yellow"));
    const int paid = medal, got = *coins;
    popup->Show(text, engine::Localization::GetTranslation(kTermTitle), PopupType::YesNo, [paid, got] {
        if (!Wallet::TryBuy(RewardType::Medal, paid, {{RewardType::Coin, got}}, "medals exchanged for coins")) return;
        if (SoundManager* s = SoundManager::Instance()) s->PlaySfx(StaticValue::SOUND_SFX_PURCHASE_SUCCESS, 0);
    });
}

// Static, so SpecialOfferController's buy buttons can call it without a shop instance.
void ShopIAP::NotForSale() { Toast(engine::Localization::GetTranslation(kTermNotForSale), ToastLength::Long); }
