/*
 * Exercises the weapon screen: SetUp opens it with the Weapon lesson already done, tests pick a
 * tab and then a weapon, and the buy, upgrade and equip calls act on that selection. Results are
 * read from the screen's labels and price fields as well as from the shared player data, wallet
 * and profile. Price tables are indexed by the current level, as in prices[1] for level 2. The
 * last two tests follow the live preview, where a figure on its own stage uses the selected weapon
 * against a dummy.
 */
#include "menus/UpgradeWeaponController.h"

#include <numeric>
#include <string>

#include <cstdio>
#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/GameResourcesUtils.h"
#include "data/PlayerGrenadeData.h"
#include "data/PlayerGunData.h"
#include "data/PlayerResourcesData.h"
#include "data/PlayerTutorialData.h"
#include "data/ProfileManager.h"
#include "data/StaticGrenadeData.h"
#include "data/StaticGunData.h"
#include "data/StaticMeleeWeaponData.h"
#include "data/UserProfile.h"
#include "engine/core/Log.h"
#include "menus/MenuFixture.h"
#include "menus/preview/DummyPreview.h"

namespace {

class UpgradeWeaponTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameData::playerTutorials->SetComplete(TutorialType::Weapon);
        EnterMenu();
        Open();
    }
    // Also used to reopen the screen after leaving it; the controller is looked up again each
    // time, after one frame.
    void Open() {
        menu->ShowWeapon();
        Frames(1);
        engine::GameObject* panel = engine::GameObject::Find("Panel Weapon");
        ASSERT_NE(panel, nullptr);
        weapons = panel->GetComponent<UpgradeWeaponController>();
        ASSERT_NE(weapons, nullptr);
    }
    static _PlayerResourcesData& Wallet() { return *GameData::playerResources; }
    static UserProfile& Profile() { return *ProfileManager::UserProfile(); }
    // Prices are hidden through the label's parent, so the label's own state would not tell.
    static bool HolderShown(const engine::Ref<engine::Text>& t) {
        return t->transform()->parent()->gameObject()->activeSelf();
    }
    // Fills in the id alone and leaves the tab as it is, so switch to the weapon's tab first.
    void Select(int id) {
        CellViewWeaponData d;
        d.id = id;
        weapons->OnSelectWeapon(d);
    }

    UpgradeWeaponController* weapons = nullptr;
};

}  // namespace

TEST_F(UpgradeWeaponTest, ContentFitsTheScreen) {
    const auto& guns = *GameData::staticGunData;
    ASSERT_NE(guns.Find(0), nullptr);
    EXPECT_GE(guns.Find(0)->upgradeInfo.size(), 3u);  // the weapon lesson buys two upgrades of gun 0
    for (const auto& [id, g] : guns) {
        EXPECT_NE(GameResourcesUtils::GetGunImage(id), nullptr) << id;
        // Weapon levels start at 1 and the number of upgrade entries is the top level, so stats
        // must exist for 1 up to that size.
        for (int lv = 1; lv <= static_cast<int>(g.upgradeInfo.size()); ++lv)
            EXPECT_NE(guns.GetBaseStats(id, lv), nullptr) << id << " lv" << lv;
    }
    for (const auto& [id, g] : *GameData::staticGrenadeData) {
        EXPECT_NE(GameResourcesUtils::GetGrenadeImage(id), nullptr) << id;
        for (int lv = 1; lv <= static_cast<int>(g.upgradeInfo.size()); ++lv)
            EXPECT_NE(GameData::staticGrenadeData->GetBaseStats(id, lv), nullptr) << id << " lv" << lv;
    }
    for (const auto& [id, m] : *GameData::staticMeleeWeaponData) {
        EXPECT_NE(GameResourcesUtils::GetMeleeWeaponImage(id), nullptr) << id;
        for (int lv = 1; lv <= static_cast<int>(m.upgradeInfo.size()); ++lv)
            EXPECT_NE(GameData::staticMeleeWeaponData->GetBaseStats(id, lv), nullptr) << id << " lv" << lv;
    }
    EXPECT_EQ(weapons->sprGrades.size(), 5u);
    for (const auto& s : weapons->sprGrades) EXPECT_NE(s, nullptr);
}

TEST_F(UpgradeWeaponTest, OpensOnRiflesWithTheEquippedGunAndSpecialFallsBackToGun100) {
    EXPECT_EQ(weapons->currentWeaponTab, WeaponTab::Rifle);
    EXPECT_EQ(weapons->SelectingGunId, static_cast<int>(Profile().gunNormalId));
    weapons->OnSwitchTab(WeaponTab::Special);
    EXPECT_EQ(Profile().gunSpecialId, -1);
    EXPECT_EQ(weapons->SelectingGunId, 100);
    // Leaves on the grenade tab on purpose: reopening must return to the rifles instead of the tab
    // last used.
    weapons->OnSwitchTab(WeaponTab::Grenade);
    menu->Back();
    Frames(1);
    Open();
    EXPECT_EQ(weapons->currentWeaponTab, WeaponTab::Rifle);
    EXPECT_EQ(weapons->SelectingGunId, static_cast<int>(Profile().gunNormalId));
}

TEST_F(UpgradeWeaponTest, UpgradePricesByLevelAndTheHiddenHolderAtTheTop) {
    const auto& prices = GameData::staticGunData->Find(0)->upgradeInfo;
    // Exact coins for the whole climb. Entry 0 is left out because the gun starts at level 1; with
    // n entries the loop makes n - 1 upgrades.
    Wallet().coin = std::accumulate(prices.begin() + 1, prices.end(), 0);
    ASSERT_EQ(GameData::playerGuns->GetGunLevel(0), 1);
    for (size_t lv = 1; lv < prices.size(); ++lv) {
        EXPECT_TRUE(HolderShown(weapons->priceUpgrade)) << lv;
        EXPECT_EQ(weapons->requireCoinUpgrade, prices[lv]) << lv;
        weapons->UpgradeWeapon();
    }
    EXPECT_EQ(GameData::playerGuns->GetGunLevel(0), static_cast<int>(prices.size()));
    EXPECT_EQ(Wallet().coin, 0);
    EXPECT_FALSE(HolderShown(weapons->priceUpgrade));
    EXPECT_EQ(weapons->curStats[0]->text, weapons->maxStats[0]->text);
    EXPECT_EQ(weapons->curStats[0]->color, weapons->colorStatsMax);
    Wallet().coin = 1000000;
    weapons->UpgradeWeapon();
    EXPECT_EQ(GameData::playerGuns->GetGunLevel(0), static_cast<int>(prices.size()));
    EXPECT_EQ(Wallet().coin, 1000000);
}

TEST_F(UpgradeWeaponTest, AmmoColourThresholdAndRefillPrice) {
    GameData::playerGuns->ReceiveNewGun(100);
    const int full = GameData::staticGunData->GetBaseStats(100, 1)->Ammo();
    // A capacity divisible by 10 makes the tenth exact, so the cases can sit right on the
    // threshold.
    ASSERT_EQ(full % 10, 0);
    const int tenth = full / 10;
    const int price = GameData::staticGunData->Find(100)->ammoPrice;
    // Red includes the tenth itself. With a capacity of 50, 5 rounds would be red and 6 would not;
    // a refill from 5 would cost 45 times the price per round.
    struct Case {
        int ammo;
        bool red;
    } cases[] = {{tenth - 1, true}, {tenth, true}, {tenth + 1, false}, {full, false}};
    weapons->OnSwitchTab(WeaponTab::Special);
    weapons->Refresh();  // rows are built when the screen opens
    for (const auto& c : cases) {
        GameData::playerGuns->SetGunAmmo(100, c.ammo);
        weapons->UpdateWeaponInformation();
        EXPECT_EQ(weapons->remainingAmmo->text, std::to_string(c.ammo) + "/" + std::to_string(full));
        EXPECT_EQ(weapons->remainingAmmo->color == StaticValue::colorNotEnoughMoney, c.red) << c.ammo;
        EXPECT_EQ(weapons->requireCoinBuyFullAmmo, price * (full - c.ammo)) << c.ammo;
    }
    // Full: the refill toasts and costs nothing.
    Wallet().coin = 1000;
    weapons->BuyFullAmmo();
    EXPECT_EQ(Wallet().coin, 1000);
    EXPECT_EQ(popup->textToastContent->text, "THIS GUN IS ALREADY FULLY LOADED.");
    // Refill with enough coins.
    GameData::playerGuns->SetGunAmmo(100, tenth);
    weapons->UpdateWeaponInformation();
    // Just enough for the missing rounds, so a charge for the full capacity would not be
    // affordable.
    Wallet().coin = price * (full - tenth);
    weapons->BuyFullAmmo();
    EXPECT_EQ(Wallet().coin, 0);
    EXPECT_EQ(GameData::playerGuns->Find(100)->ammo, full);
}

TEST_F(UpgradeWeaponTest, PurchasesWithoutTheCurrencyChangeNothing) {
    Wallet().coin = 0;
    Wallet().gem = 0;
    Wallet().medal = 0;
    // Copies, not references: they keep the inventory as it was for the comparison at the end.
    const auto guns = *GameData::playerGuns;
    const auto grenades = *GameData::playerGrenades;
    // With an empty wallet the five attempts in a row must leave no trace. A purchase acts on the
    // current tab and selection, so the tab switches between them matter.
    weapons->UpgradeWeapon();  // gun 0 upgrade
    Select(1);                 // coins
    weapons->UnlockWeaponByCoin();
    Select(7);  // gems
    weapons->UnlockWeaponByGem();
    weapons->OnSwitchTab(WeaponTab::Special);
    Select(104);  // medals
    weapons->UnlockWeaponByMedal();
    weapons->OnSwitchTab(WeaponTab::Grenade);
    weapons->BuyGrenade();
    EXPECT_EQ(*GameData::playerGuns, guns);
    EXPECT_EQ(Wallet().coin, 0);
    EXPECT_EQ(Profile().gunNormalId, 0);
    EXPECT_EQ(*GameData::playerGrenades, grenades);
}

TEST_F(UpgradeWeaponTest, UnlockEquipAndGrenades) {
    // A gun bought with coins is owned and equipped at once.
    const int price = GameData::staticGunData->Find(1)->coinUnlock;
    Wallet().coin = price;
    Select(1);
    EXPECT_EQ(weapons->requireCoinBuyWeapon, price);
    EXPECT_TRUE(HolderShown(weapons->priceBuyByCoin));
    weapons->UnlockWeaponByCoin();
    EXPECT_NE(GameData::playerGuns->Find(1), nullptr);
    EXPECT_EQ(Profile().gunNormalId, 1);
    EXPECT_EQ(Wallet().coin, 0);
    // Equip moves back to gun 0.
    Select(0);
    weapons->EquipWeapon();
    EXPECT_EQ(Profile().gunNormalId, 0);
    // A grenade bought with coins gives one and equips it; one more costs its unit price.
    weapons->OnSwitchTab(WeaponTab::Grenade);
    // Taken away first, so that the purchase is a real unlock; Refresh then brings the screen in
    // line with the changed inventory.
    GameData::playerGrenades->RemoveGrenade(500);
    weapons->Refresh();
    Select(500);
    const auto* f1 = GameData::staticGrenadeData->Find(500);
    // The unlock price plus one unit: the unlock gives the first grenade, BuyGrenade the second,
    // and nothing is left.
    Wallet().coin = f1->coinUnlock + f1->pricePerUnit;
    weapons->UnlockWeaponByCoin();
    ASSERT_NE(GameData::playerGrenades->Find(500), nullptr);
    EXPECT_EQ(GameData::playerGrenades->Find(500)->quantity, 1);
    EXPECT_EQ(Profile().grenadeId, 500);
    weapons->BuyGrenade();
    EXPECT_EQ(GameData::playerGrenades->Find(500)->quantity, 2);
    EXPECT_EQ(weapons->quantityGrenade->text, "2");
    EXPECT_EQ(Wallet().coin, 0);
}

TEST_F(UpgradeWeaponTest, NewMarkClearsOnSelection) {
    GameData::playerGuns->ReceiveNewGun(2);
    weapons->Refresh();
    EXPECT_TRUE(UpgradeTab::HasNew(WeaponTab::Rifle));
    // Selecting clears isNew in the player data, and HasNew for the tab follows because gun 2 was
    // its last new entry.
    Select(2);
    EXPECT_FALSE(GameData::playerGuns->Find(2)->isNew);
    EXPECT_FALSE(UpgradeTab::HasNew(WeaponTab::Rifle));
}

TEST_F(UpgradeWeaponTest, WeaponLessonGate) {
    const auto& prices = GameData::staticGunData->Find(0)->upgradeInfo;
    auto& steps = *GameData::playerTutorials;
    EXPECT_FALSE(weapons->CheckTutorial());  // done already
    steps.Clear();
    // The lesson buys two upgrades, so it is offered with coins for both, prices[1] + prices[2].
    // One coin less returns false and also completes the step, so the lesson is not left pending.
    Wallet().coin = prices[1] + prices[2];
    EXPECT_TRUE(weapons->CheckTutorial());
    EXPECT_FALSE(steps.IsCompletedStep(TutorialType::Weapon));
    Wallet().coin = prices[1] + prices[2] - 1;
    EXPECT_FALSE(weapons->CheckTutorial());
    EXPECT_TRUE(steps.IsCompletedStep(TutorialType::Weapon));
    steps.Clear();
    Wallet().coin = 1000000;
    // Owning gun 107 skips the lesson even with ample coins, and completes the step in the same
    // way.
    GameData::playerGuns->ReceiveNewGun(107);
    EXPECT_FALSE(weapons->CheckTutorial());
    EXPECT_TRUE(steps.IsCompletedStep(TutorialType::Weapon));
}

namespace {

// Every tab puts the selected weapon into the figure's hands and the dummy
// takes its hits; the frame shows the stage, not the still picture.
TEST_F(UpgradeWeaponTest, PreviewFrameShowsTheSelectedWeaponAtWorkOnEveryTab) {
    ASSERT_TRUE(weapons->dudod);
    ASSERT_TRUE(weapons->previewView);
    DummyPreview* dummy = weapons->dudod->transform()->root()->gameObject()->GetComponentInChildren<DummyPreview>();
    ASSERT_NE(dummy, nullptr);
    struct Case {
        WeaponTab tab;
        int select;  // -1: the tab's own choice
        bool hits;   // the dummy reacts (a swing does not)
    };
    for (Case c :
         {Case{WeaponTab::Rifle, -1, true}, Case{WeaponTab::Special, 103, true}, Case{WeaponTab::Special, 106, true},
          Case{WeaponTab::Grenade, -1, true}, Case{WeaponTab::MeleeWeapon, 602, false}}) {
        // Makes one number of tab and id, so a failure names its case: tab t with gun 103 gives t
        // * 1000 + 103.
        SCOPED_TRACE(static_cast<int>(c.tab) * 1000 + c.select);
        weapons->OnSwitchTab(c.tab);
        if (c.select >= 0) Select(c.select);
        EXPECT_TRUE(weapons->IsPreviewLive());
        EXPECT_TRUE(weapons->previewView->gameObject()->activeSelf());
        EXPECT_FALSE(weapons->previewPicture->gameObject()->activeSelf());
        DudodPreview& f = *weapons->dudod;
        // The figure keeps guns, grenades and melee weapons in separate fields, so the tab decides
        // which one to compare with the selection.
        if (c.tab == WeaponTab::MeleeWeapon) {
            ASSERT_TRUE(f.meleeWeapon);
            EXPECT_EQ(f.meleeWeapon->id, c.select);
        } else if (c.tab == WeaponTab::Grenade) {
            ASSERT_TRUE(f.grenade);
            EXPECT_EQ(f.grenade->id, weapons->SelectingGrenadeId);
        } else {
            ASSERT_TRUE(f.gun);
            EXPECT_EQ(f.gun->id, weapons->SelectingGunId);
        }
        Frames(120);  // what the tab before sent off has landed (a grenade blows 1 s after)
        // The count runs on across the cases, so the growth over the next 240 frames is what says
        // whether this weapon hits.
        const int before = dummy->hits;
        Frames(60 * 4);
        if (c.hits)
            EXPECT_GT(dummy->hits, before);
        else
            EXPECT_EQ(dummy->hits, before);
    }
}

TEST_F(UpgradeWeaponTest, AWeaponWithoutPreviewShowsNoStageLogsOnceAndTheStageStopsWithTheScreen) {
    engine::LogCapture log;
    // Weapon 42 is selected twice, with gun 3 between, so the screen leaves it and comes back; the
    // second visit must not log again.
    Select(42);  // no preview template for this id
    Select(3);
    Select(42);
    EXPECT_FALSE(weapons->IsPreviewLive());
    EXPECT_FALSE(weapons->previewView->gameObject()->activeSelf());
    size_t said = 0;
    for (const auto& e : log.Entries())
        if (e.text.find("Weapon preview") != std::string::npos) ++said;
    EXPECT_EQ(said, 1u);
    Select(3);
    EXPECT_TRUE(weapons->IsPreviewLive());

    engine::GameObject* stage = weapons->dudod->transform()->root()->gameObject();
    EXPECT_TRUE(stage->activeSelf());
    // activeSelf is the stage's own flag, not one taken over from a parent, so hiding the panel
    // must switch the stage off explicitly.
    weapons->gameObject()->SetActive(false);
    EXPECT_FALSE(stage->activeSelf());
    weapons->gameObject()->SetActive(true);
    EXPECT_TRUE(stage->activeSelf());
}

}  // namespace
