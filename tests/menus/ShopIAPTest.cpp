/*
 * Buys and trades in the shop and checks the wallet, the stored points, the first-purchase badges
 * and the messages shown. Gem tiers and packs are paid for with rewarded-video points and go
 * through at once, while trades of gems or medals for coins wait for Yes in the popup. Tests set
 * the balances directly before each step, then compare with values read just before it, so they do
 * not depend on what a new player owns.
 */
#include "menus/ShopIAP.h"

#include <gtest/gtest.h>

#include <string>

#include "menus/PanelIAP.h"
#include "menus/ShopFixture.h"
#include "services/RewardedPointsStore.h"

namespace {

using Tier = ShopIAP::Tier;

class ShopIAPTest : public ShopFixture {
protected:
    ShopIAP* shop = nullptr;

    // Reloads the menu, so the shop pointer is fetched again; points and profile flags live
    // outside the scene and carry over from one call to the next.
    void OpenShop() {
        EnterMenu();
        menu->ShowBuyGemPack();
        Frames(2);
        shop = ShopIAP::Instance();
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(shop->gameObject()->activeInHierarchy());
    }
    // Replaces the balance instead of adding to it: the tests set price - 1, then price, and
    // expect 0 after buying.
    void SetPoints(int points) { ads->SaveRewardedVideoPoints(points); }
    // The tier is the position in the gem tab, from "1" to "6", not the number of gems. The badge
    // counts as shown only if its parents are active too, so the gem tab has to be open.
    static bool BadgeShown(const char* tier) {
        return Shown((std::string("Canvas/Panel Shop/Gems/Gem ") + tier + "/Bonus").c_str());
    }
};

TEST_F(ShopIAPTest, AGemTierPaysDoubleOnItsOwnFirstPurchaseOnly) {
    OpenShop();
    SetPoints(100);
    const int gems = Resources().gem;
    shop->BuyGem100();
    EXPECT_EQ(Resources().gem, gems + 200);
    EXPECT_EQ(Toast(), "YOU RECEIVED 200 GEMS!");
    // The 100 tier bought first leaves the 300 tier's own first purchase.
    shop->BuyGem300();
    // The 300 tier gives 315 gems, doubled to 630 the first time. One flag shared by all tiers
    // would pay just 315 here, as the 100 tier was bought before.
    EXPECT_EQ(Resources().gem, gems + 200 + 630);
    shop->BuyGem300();
    EXPECT_EQ(Resources().gem, gems + 200 + 630 + 315);
    // Doubling applies to the gems alone; both purchases of the 300 tier cost the full price.
    EXPECT_EQ(shop->StoredPoints(), 100 - shop->Gem100Price - 2 * shop->Gem300Price);
    EXPECT_FALSE(BadgeShown("1"));
    EXPECT_FALSE(BadgeShown("2"));
    // The third tier was not bought, so its badge shows that badges go one by one.
    EXPECT_TRUE(BadgeShown("3"));
    EXPECT_EQ(engine::UI::GetText("Canvas/Panel Shop/Points/Text"),
              "You have <color=yellow>" + std::to_string(shop->StoredPoints()) + "</color> points");

    // Once bought, the badge stays hidden the next time the menu opens.
    OpenShop();
    EXPECT_FALSE(BadgeShown("1"));
    EXPECT_TRUE(BadgeShown("6"));
}

TEST_F(ShopIAPTest, PointsEqualToThePriceSufficeOneLessShowsTheWayToEarnMore) {
    OpenShop();
    const int price = shop->Price(Tier::Gem1000);
    // One point short, to prove that the comparison with the price is exact.
    SetPoints(price - 1);
    const int gems = Resources().gem;
    shop->BuyGem1000();
    EXPECT_EQ(Resources().gem, gems);
    EXPECT_EQ(shop->StoredPoints(), price - 1);
    // A refused purchase must not use up the first-purchase bonus. The cast turns the profile's
    // stored value into a plain bool.
    EXPECT_FALSE(static_cast<bool>(Profile().isFirstBuyGem1000));
    EXPECT_EQ(Toast(), "NOT ENOUGH POINTS! WATCH VIDEOS TO EARN MORE.");
    EXPECT_TRUE(Shown("Canvas/Panel Shop/Points/Button Get Points"));

    // The shortcut leads to the rewarded-video panel.
    EXPECT_TRUE(Click("Canvas/Panel Shop/Points/Button Get Points"));
    EXPECT_TRUE(Shown("Canvas/Panel Rewarded Video"));
    // The shortcut left the shop for the video panel, so the gem tab is opened again before
    // buying.
    menu->ShowBuyGemPack();
    Frames(1);

    SetPoints(price);
    shop->BuyGem1000();
    // The flag was still unset after the refusal, so this counts as the first purchase of the
    // tier.
    EXPECT_EQ(Resources().gem, gems + 2500);
    EXPECT_EQ(shop->StoredPoints(), 0);
}

TEST_F(ShopIAPTest, AnEssentialPackGrantsItsListedContentsForItsPrice) {
    OpenShop();
    for (int pack = 1; pack <= 3; ++pack) {
        SCOPED_TRACE(pack);
        const std::vector<RewardData> contents = ShopIAP::EssentialsPack(pack);
        ASSERT_FALSE(contents.empty());
        // A pack may list several rewards, so all its coin entries are added up before comparing
        // with the wallet.
        int coins = 0;
        for (const RewardData& r : contents)
            if (r.type == RewardType::Coin) coins += r.value;
        ASSERT_GT(coins, 0) << "every pack holds coins, so the grant shows in the wallet";
        const int prices[] = {shop->EssentialPrice1, shop->EssentialPrice2, shop->EssentialPrice3};
        // Packs are numbered from 1 and the array from 0. Giving exactly the price means the
        // balance must end at 0, which also proves that the right price was taken.
        SetPoints(prices[pack - 1]);
        const int before = Resources().coin;
        shop->BuyBattleEssentials(pack);
        EXPECT_EQ(Resources().coin, before + coins);
        EXPECT_EQ(shop->StoredPoints(), 0);
        // Closes the reward box so that it is not still open for the next purchase.
        popup->Hide();
        // Bought again with no points: nothing.
        shop->BuyBattleEssentials(pack);
        EXPECT_EQ(Resources().coin, before + coins);
    }
}

TEST_F(ShopIAPTest, GemsTradeForCoinsAtTheTableRateOnlyOnYes) {
    OpenShop();
    struct Rate {
        int gems, coins;
    };
    // The rate improves with the amount, from 100 coins a gem at 50 gems to 150 at 1,000, so every
    // row is checked and no single factor would do.
    for (const Rate r : {Rate{50, 5000}, {100, 12000}, {250, 32500}, {500, 70000}, {1000, 150000}}) {
        SCOPED_TRACE(r.gems);
        // Owning exactly the amount traded checks that equality is enough.
        Resources().gem = r.gems;
        // Read again on each pass, since the coins of earlier trades stay in the wallet.
        const int coins = Resources().coin;
        shop->ExchangeGemToCoin(r.gems);
        EXPECT_TRUE(popup->IsShowing());
        // The notice box shows its text in capitals; the colour tags read alike.
        EXPECT_EQ(NoticeText(), "TRADE <COLOR=#00FFFFFF>" + std::to_string(r.gems) +
                                    "</COLOR> GEMS FOR <COLOR=#FFFF00FF>" + std::to_string(r.coins) +
                                    "</COLOR> COINS?");
        EXPECT_EQ(Resources().gem, r.gems) << "nothing moves before Yes";
        popup->No();
        EXPECT_EQ(Resources().gem, r.gems);
        EXPECT_EQ(Resources().coin, coins);
        // No dropped the first offer, so a new one is needed for Yes to act on.
        shop->ExchangeGemToCoin(r.gems);
        popup->Yes();
        EXPECT_EQ(Resources().gem, 0) << "exactly the owned gems";
        EXPECT_EQ(Resources().coin, coins + r.coins);
    }
}

TEST_F(ShopIAPTest, AnAmountWithNoRateOrMoreThanIsOwnedIsRefused) {
    OpenShop();
    Resources().gem = 500;
    Resources().medal = 100;
    const int coins = Resources().coin;
    // 60 lies between the rates for 50 and 100 and must not be rounded to either. A negative
    // amount, if let through, could add gems instead of taking them.
    for (int amount : {0, 60, -50}) {
        shop->ExchangeGemToCoin(amount);
        shop->ExchangeMedalToCoin(amount);
        EXPECT_FALSE(popup->IsShowing()) << amount;
    }
    EXPECT_EQ(Resources().gem, 500);
    EXPECT_EQ(Resources().medal, 100);
    EXPECT_EQ(Resources().coin, coins);

    // Short of gems: the offer to get more, whose Yes opens the gem tab.
    menu->ShowBuyCoinPack();
    Frames(1);
    // 1,000 does have a rate but only 500 gems are owned, so this reaches the check on the
    // balance, which the amounts above never got to.
    shop->ExchangeGemToCoin(1000);
    EXPECT_EQ(NoticeText(), "NOT ENOUGH GEMS. GET MORE GEMS?");
    popup->Yes();
    EXPECT_TRUE(Shown("Canvas/Panel Shop/Gems"));
    EXPECT_EQ(Resources().gem, 500);

    // Medals, by the coin tab's last button: 25 for 2,500 coins; short of them, a toast.
    menu->ShowBuyCoinPack();
    // Yes moved the shop to the gem tab, so the coin tab has to be shown again before its button
    // can be clicked.
    Frames(1);
    EXPECT_TRUE(Click("Canvas/Panel Shop/Coins/Exchange 6/Button Exchange"));
    popup->Yes();
    EXPECT_EQ(Resources().medal, 75);
    EXPECT_EQ(Resources().coin, coins + 2500);
    // One medal below the 25 needed. Unlike gems, the refusal opens no popup, so there is nothing
    // to answer.
    Resources().medal = 24;
    shop->ExchangeMedalToCoin(25);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(Toast(), "NOT ENOUGH MEDALS!");
    EXPECT_EQ(Resources().medal, 24);
}

}  // namespace
