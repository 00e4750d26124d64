/*
 * Exercises the free gift panel from opening it to claiming a reward, with a fake ad SDK standing
 * in for the video. The claim counter in the profile selects which slot can be watched, while
 * GameData::durationNextGift holds the wait that keeps the next slot shut. Each test clears that
 * wait, opens the menu, shows the panel and lets a frame pass before reading slots. A claim goes
 * from the button to the video, then to the payment, the counter and a fresh wait.
 */
#include "menus/FreeGiftController.h"

#include <gtest/gtest.h>

#include <string>

#include "data/FreeGiftWait.h"
#include "data/StaticFreeGiftData.h"
#include "engine/core/Time.h"
#include "menus/CellViewFreeGift.h"
#include "menus/ShopFixture.h"

namespace {

class FreeGiftControllerTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // A leftover wait would keep the first slot shut, so it is cleared before the menu opens
        // and reads it.
        GameData::durationNextGift = 0;
        EnterMenu();
    }
    // Claims count from 1 but the suffixes in the scene start on the second cell: 1 gives
    // "cellview_free_gift", 2 gives "cellview_free_gift (1)" and 5 gives "cellview_free_gift (4)".
    static std::string Slot(int times) {
        std::string name = times == 1 ? "cellview_free_gift" : "cellview_free_gift (" + std::to_string(times - 1) + ")";
        return "Canvas/Panel Free Gift/" + name;
    }
    static bool Watchable(int times) {
        const std::string path = Slot(times) + "/Button Watch";
        const engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy() && go->GetComponent<engine::Button>()->interactable;
    }
    static std::string CountDown(int times) { return engine::UI::GetText(Slot(times) + "/Count Down/Text"); }
    // Watches the slot's video to its end; the reward reaches the slot a moment later.
    void Watch(int times) {
        ASSERT_TRUE(Click((Slot(times) + "/Button Watch").c_str()));
        ASSERT_TRUE(sdk->isOpen());
        // The reward has to be earned before the video closes; the frames that follow let it reach
        // the slot.
        sdk->Earn();
        sdk->Close();
        Frames(3);
    }
};

TEST_F(FreeGiftControllerTest, AClaimPaysTheSlotAndStartsADayLongWaitForTheNext) {
    menu->ShowFreeGift();
    Frames(1);
    EXPECT_TRUE(Watchable(1));
    EXPECT_FALSE(Watchable(2)) << "a later slot waits its turn";
    const std::vector<RewardData>& first = *GameData::staticFreeGiftData->GetRewards(1);
    ASSERT_EQ(first[0].type, RewardType::Coin);
    // Taken before the video so that the payment is measured as a difference, whatever the player
    // starts with.
    const int coins = Resources().coin;

    Watch(1);
    EXPECT_EQ(static_cast<int>(Profile().countViewAdsFreeCoin), 1);
    EXPECT_EQ(Resources().coin, coins + first[0].value);
    EXPECT_EQ(GameData::durationNextGift, FreeGiftWait::kWaitSeconds);
    EXPECT_TRUE(Shown((Slot(1) + "/Achieved").c_str()));
    EXPECT_FALSE(Watchable(2));
    EXPECT_TRUE(Shown((Slot(2) + "/Count Down").c_str()));
    EXPECT_EQ(CountDown(2), "24:00:00") << "a whole day left reads as one";
    engine::Engine::StepSeconds(1.0);
    EXPECT_EQ(CountDown(2), "23:59:59");

    // The wait's last seconds, then the next slot opens.
    FreeGiftWait::Begin(2, engine::Time::realtimeSinceStartup);
    // Closing and showing the panel again makes the slot pick up the two-second wait set just
    // above. A frame later a little under 2 s remains and reads 00:00:02, so a part of a second
    // counts as a whole one.
    menu->CloseFreeGift();
    menu->ShowFreeGift();
    Frames(1);
    EXPECT_EQ(CountDown(2), "00:00:02");
    engine::Engine::StepSeconds(1.0);
    EXPECT_EQ(CountDown(2), "00:00:01");
    // 1.0 s and 1.1 s make 2.1 s, just past the two-second wait, so the count down gives way to
    // the button.
    engine::Engine::StepSeconds(1.1);
    EXPECT_FALSE(Shown((Slot(2) + "/Count Down").c_str()));
    EXPECT_TRUE(Watchable(2));
}

TEST_F(FreeGiftControllerTest, TheWaitRunsWhileThePanelIsClosed) {
    menu->ShowFreeGift();
    Frames(1);
    Watch(1);
    menu->CloseFreeGift();
    Frames(1);
    engine::Engine::StepSeconds(90);
    menu->ShowFreeGift();
    Frames(1);
    // 86400 s less 90 s is 86310 s, which is 23:58:30.
    EXPECT_EQ(GameData::durationNextGift, FreeGiftWait::kWaitSeconds - 90) << "taken off once, not per path";
    EXPECT_EQ(CountDown(2), "23:58:30");
}

TEST_F(FreeGiftControllerTest, TheFifthClaimIsReportedAndHidesTheDotsUntilTheNewDay) {
    ASSERT_EQ(GameData::staticFreeGiftData->size(), 5u);
    // Four claims already made put the fifth slot next, with no wait since SetUp cleared it.
    Profile().countViewAdsFreeCoin.Set(4);
    menu->ShowFreeGift();
    Frames(1);
    EXPECT_TRUE(Shown("Canvas/Panel Main Menu/Button Free Gift/Noti"));
    EXPECT_TRUE(Watchable(5));
    Watch(5);
    EXPECT_EQ(static_cast<int>(Profile().countViewAdsFreeCoin), 5);
    EXPECT_EQ(reports, std::vector<std::string>{"achievement_obtain_free_gift_5@100"});
    for (int times = 1; times <= 5; ++times) EXPECT_TRUE(Shown((Slot(times) + "/Achieved").c_str())) << times;
    EXPECT_FALSE(Shown("Canvas/Panel Main Menu/Button Free Gift/Noti"));

    // The new day starts the sequence again; the wait carries over to the first slot.
    Profile().countViewAdsFreeCoin.Set(0);
    DateTime today{2026, 12, 28};
    EventDispatcher::Instance()->PostEvent(EventID::NewDay, nullptr, today);
    Frames(1);
    EXPECT_TRUE(Shown("Canvas/Panel Main Menu/Button Free Gift/Noti"));
    EXPECT_FALSE(Shown((Slot(1) + "/Achieved").c_str()));
    // The counter is back at 0, yet the wait begun by the fifth claim still runs, so the first
    // slot counts down instead of opening.
    EXPECT_FALSE(Watchable(1));
    EXPECT_TRUE(Shown((Slot(1) + "/Count Down").c_str()));
}

TEST_F(FreeGiftControllerTest, NoVideoReadySaysSoAndLeavesTheSlotToTryAgain) {
    // Loading is set to fail before the rewarded video is destroyed, so the click finds nothing to
    // open.
    sdk->loadOk[1] = false;
    engine::Ads::Provider().Destroy(engine::AdsProvider::Kind::Rewarded);
    menu->ShowFreeGift();
    Frames(1);
    ASSERT_TRUE(Click((Slot(1) + "/Button Watch").c_str()));
    EXPECT_FALSE(sdk->isOpen());
    EXPECT_EQ(Toast(), "NOT AVAILABLE RIGHT NOW");
    EXPECT_EQ(static_cast<int>(Profile().countViewAdsFreeCoin), 0);
    EXPECT_TRUE(Watchable(1));
}

}  // namespace
