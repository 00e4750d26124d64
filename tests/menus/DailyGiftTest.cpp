/*
 * Checks the daily gift panel against the player's stored data: what each day grants, which marks
 * show and how the day counter moves. Open writes the day, the week flag and an unclaimed state
 * into the profile, then enters the menu and shows the panel, so a test can start on any day.
 * Tests collect through the button or by calling Collected, then compare balances with those read
 * just before. The reward lists are also checked directly through DailyGift::Rewards, which needs
 * no panel.
 */
#include "menus/DailyGift.h"

#include <gtest/gtest.h>

#include <string>

#include "data/BoosterType.h"
#include "data/PlayerBoosterData.h"
#include "data/PlayerGrenadeData.h"
#include "data/PlayerGunData.h"
#include "menus/ShopFixture.h"

namespace {

class DailyGiftTest : public ShopFixture {
protected:
    DailyGift* gift = nullptr;

    void Open(int day, bool laterWeeks) {
        // The profile is set before the menu is entered and the panel shown, so that both start
        // from these values. A second Open in the same test also undoes the earlier claim.
        Profile().getDailyGiftDay.Set(day);
        Profile().isPassFirstWeek.Set(laterWeeks);
        Profile().isReceivedDailyGiftToday.Set(false);
        EnterMenu();
        menu->ShowDailyGift();
        Frames(1);
        gift = engine::GameObject::Find("Canvas/Panel Daily Gift")->GetComponent<DailyGift>();
        // A failed ASSERT leaves only Open, not the test that called it.
        ASSERT_NE(gift, nullptr);
    }
    // Day 3 has two marks, one for each of its alternative gifts, so its callers must pass "Mark
    // 1" or "Mark 2"; the other days use the default.
    static bool Mark(const std::string& day, const char* mark = "Mark") {
        return Shown(("Canvas/Panel Daily Gift/Day " + day + "/" + mark).c_str());
    }
    static int Grenades() { return GameData::playerGrenades->GetQuantityHave(StaticValue::GRENADE_ID_F1); }
    static int Boosters(BoosterType t) { return GameData::playerBoosters->GetQuantityHave(t); }
};

TEST_F(DailyGiftTest, DayThreeGivesTheGunInTheFirstWeekAndABundleLater) {
    Open(3, false);
    EXPECT_TRUE(Mark("1"));
    EXPECT_TRUE(Mark("2"));
    EXPECT_FALSE(Mark("3", "Mark 1"));
    EXPECT_TRUE(Shown("Canvas/Panel Daily Gift/Day 3/Item 1"));
    EXPECT_FALSE(Shown("Canvas/Panel Daily Gift/Day 3/Item 2"));
    // The gun must be absent first, or finding it after the click would prove nothing.
    ASSERT_EQ(GameData::playerGuns->Find(StaticValue::GUN_ID_FAMAS), nullptr);
    EXPECT_TRUE(Click("Canvas/Panel Daily Gift/Button Collect"));
    EXPECT_NE(GameData::playerGuns->Find(StaticValue::GUN_ID_FAMAS), nullptr);
    EXPECT_TRUE(Mark("3", "Mark 1"));
    EXPECT_EQ(static_cast<int>(Profile().getDailyGiftDay), 4);
    EXPECT_TRUE(static_cast<bool>(Profile().isReceivedDailyGiftToday));
    EXPECT_FALSE(Shown("Canvas/Panel Daily Gift/Button Collect"));

    // The first claim moved the day to 4 and set the received flag; this puts back day 3,
    // unclaimed, with the later-week gift.
    Open(3, true);
    EXPECT_FALSE(Shown("Canvas/Panel Daily Gift/Day 3/Item 1"));
    EXPECT_TRUE(Shown("Canvas/Panel Daily Gift/Day 3/Item 2"));
    const int coins = Resources().coin, grenades = Grenades(), hp = Boosters(BoosterType::Hp),
              speed = Boosters(BoosterType::Speed);
    gift->Collected();
    EXPECT_EQ(Resources().coin, coins + 5000);
    EXPECT_EQ(Grenades(), grenades + 5);
    EXPECT_EQ(Boosters(BoosterType::Hp), hp + 2);
    EXPECT_EQ(Boosters(BoosterType::Speed), speed + 2);
    EXPECT_TRUE(Mark("3", "Mark 2"));
    EXPECT_FALSE(Mark("3", "Mark 1"));
}

TEST_F(DailyGiftTest, DaySevenPaysOnceAndIsReported) {
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later);
        // Reports pile up over both passes, and the check below expects exactly one entry.
        reports.clear();
        Open(7, later);
        for (const char* day : {"1", "2", "4", "5", "6"}) EXPECT_TRUE(Mark(day)) << day;
        EXPECT_TRUE(Mark("3", later ? "Mark 2" : "Mark 1"));
        const int gems = Resources().gem, coins = Resources().coin;
        gift->Collected();
        gift->Collected();  // the button's second press
        EXPECT_EQ(Resources().gem, gems + 200);
        EXPECT_EQ(Resources().coin, coins + 50000);
        EXPECT_EQ(reports, std::vector<std::string>{"achievement_obtain_daily_gift_7@100"});
        EXPECT_TRUE(Mark("7"));
        // One step from 7 to 8 despite two calls: the second neither pays, reports nor advances
        // the day.
        EXPECT_EQ(static_cast<int>(Profile().getDailyGiftDay), 8);

        // Reopened the same day: every mark, no collect button.
        menu->HideDailyGift();
        menu->ShowDailyGift();
        Frames(1);
        EXPECT_TRUE(Mark("7"));
        EXPECT_FALSE(Shown("Canvas/Panel Daily Gift/Button Collect"));
    }
}

TEST_F(DailyGiftTest, EveryDayGrantsItsListedGift) {
    EXPECT_EQ(DailyGift::Rewards(1, false), (std::vector<RewardData>{{RewardType::Coin, 5000}}));
    EXPECT_EQ(DailyGift::Rewards(2, true), (std::vector<RewardData>{{RewardType::Gem, 70}}));
    EXPECT_EQ(DailyGift::Rewards(4, false), (std::vector<RewardData>{{RewardType::TournamentTicket, 5}}));
    EXPECT_EQ(DailyGift::Rewards(5, false), (std::vector<RewardData>{{RewardType::GrenadeF1, 20}}));
    EXPECT_EQ(DailyGift::Rewards(6, false).size(), 5u);
    // Days 0 and 8 lie just outside the cycle of 1 to 7 and give an empty list.
    EXPECT_TRUE(DailyGift::Rewards(0, false).empty());
    EXPECT_TRUE(DailyGift::Rewards(8, true).empty());

    // A day past the cycle (the new day not yet come) grants nothing.
    Open(8, false);
    const int coins = Resources().coin, gems = Resources().gem;
    gift->Collected();
    EXPECT_EQ(Resources().coin, coins);
    EXPECT_EQ(Resources().gem, gems);
}

}  // namespace
