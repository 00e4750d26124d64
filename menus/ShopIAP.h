#pragma once
// The menu's shop: gem tiers and battle-essential packs paid in
// rewarded-video points, and coins bought with gems or medals. Nothing here
// is sold for money; the scene's buttons that would (the real-money packs)
// say so through NotForSale().
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/RewardData.h"
#include "data/UserProfile.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PanelIAP;

class ShopIAP : public Singleton<ShopIAP> {
public:
    static constexpr const char* kTermNotEnoughPoints = "MainMenu.IAP.NotEnoughRewardedVideoPoints";
    static constexpr const char* kTermPoints = "MainMenu.RewardedVideoPanel.Description.2";
    static constexpr const char* kTermReceivedGems = "Game.Notice.RecievedGems";
    static constexpr const char* kTermNotEnoughGems = "Game.Notice.NotEnoughGems?";
    static constexpr const char* kTermExchangeGem = "Game.Notice.ExchangeGemCoin";
    static constexpr const char* kTermExchangeMedal = "Game.Notice.ExchangeMedalCoin";
    static constexpr const char* kTermTitle = "Game.Notice.ExitGameTitle";
    static constexpr const char* kTermNotEnoughMedals = "MainMenu.NotEnoughMedals";
    static constexpr const char* kTermNotForSale = "MainMenu.IAP.NotForSale";
    static constexpr const char* kTermUnavailable = "Google.Ads.NotAvalableNow";
    static constexpr const char* kEssentialsPath = "JSON/IAP/iap_pack_battle_essentitals_";

    enum class Tier { Gem100, Gem300, Gem500, Gem1000, Gem2500, Gem5000 };
    struct TierRow {
        int gems;
        int firstGems;  // on the tier's first purchase
        UserProfile::BoolValue UserProfile::*bought;
    };
    static const TierRow& Row(Tier tier);

    engine::Ref<engine::GameObject> gemPanel, coinPanel, essentialPanel;
    int Gem100Price = 5, Gem300Price = 12, Gem500Price = 20, Gem1000Price = 35, Gem2500Price = 80, Gem5000Price = 150,
        EssentialPrice1 = 10, EssentialPrice2 = 25, EssentialPrice3 = 50;
    engine::Ref<engine::GameObject> bonusGem100, bonusGem300, bonusGem500, bonusGem1000, bonusGem2500, bonusGem5000;
    engine::Ref<engine::Image> topImage;
    engine::SpritePtr topEnglish, topPersian;
    std::vector<engine::Ref<engine::Text>> priceLabels;
    engine::Ref<PanelIAP> PIAP;
    engine::Ref<engine::GameObject> gotoPanelRewardedVideo;
    // What the exchange buttons pass: button k of the coin tab ("Coins/Exchange
    // k") the k-th gem amount, then the medal amounts.
    std::vector<int> exchangeGems{50, 100, 250, 500, 1000};
    std::vector<int> exchangeMedals{25};

    static void DeclareFields(engine::Fields<ShopIAP>& f);
    const char* TypeName() const override { return "ShopIAP"; }
    void Awake() override;
    void OnDestroy() override;

    void OpenGemShop();
    void OpenCoinShop();
    void OpenEssentialShop();
    void onLanguageChanges();
    void CheckLabelBonusGem();
    void Hide();
    bool IsShowing() const { return enabled(); }

    void BuyGem100() { BuyGem(Tier::Gem100); }
    void BuyGem300() { BuyGem(Tier::Gem300); }
    void BuyGem500() { BuyGem(Tier::Gem500); }
    void BuyGem1000() { BuyGem(Tier::Gem1000); }
    void BuyGem2500() { BuyGem(Tier::Gem2500); }
    void BuyGem5000() { BuyGem(Tier::Gem5000); }
    void BuyBattleEssentials1() { BuyBattleEssentials(1); }
    void BuyBattleEssentials2() { BuyBattleEssentials(2); }
    void BuyBattleEssentials3() { BuyBattleEssentials(3); }
    void BuyGem(Tier tier);
    void BuyBattleEssentials(int pack);

    void ExchangeGemToCoin(int gem);
    void ExchangeMedalToCoin(int medal);
    // The coins an amount buys; none when the amount has no rate.
    static std::optional<int> CoinsForGems(int gem);
    static std::optional<int> CoinsForMedals(int medal);

    // A button that would take money: says buying is not available.
    static void NotForSale();

    int Price(Tier tier) const;
    // The pack's contents as the resource lists them (empty when unreadable).
    static std::vector<RewardData> EssentialsPack(int pack);
    // The stored rewarded-video points.
    static int StoredPoints();

private:
    void WireButtons();
    bool PayWithPoints(int price);
    void ShowPanels(bool gem, bool coin, bool essential);
    engine::Ref<engine::GameObject> Badge(Tier tier) const;
    int languageListener_ = -1;
};
