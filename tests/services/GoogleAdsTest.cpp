/*
 * Drives GoogleAds through a fake ad SDK: a test asks for an ad, and Earn followed by Close on the
 * fake plays the user who watches it. The reward is paid some frames later rather than inside
 * those calls, so checks come after a run of frames. The tests follow a reward to its screen, to a
 * screen that is gone and to the point store, then cover reloading after a failure and
 * interstitials counted from touches. In the fake's arrays index 0 is the interstitial and index 1
 * the rewarded ad.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/platform/Ads.h"
#include "services/GoogleAds.h"
#include "services/IRewardedAdReceiver.h"
#include "services/MasterInfoResponse.h"
#include "services/RewardedPointsStore.h"
#include "support/EngineFixture.h"
#include "support/FakeAdsSdk.h"
#include "support/TempDataDir.h"

using namespace engine;
using Mode = GoogleAds::RewardedMode;

namespace {
// Takes the place of a reward screen. The game object's name decides which reward reaches it, and
// the count tells one payment from none or two.
struct CountingReceiver : Component, IRewardedAdReceiver {
    int paid = 0;
    void OnRewardedAdPaid() override { ++paid; }
    const char* TypeName() const override { return "CountingReceiver"; }
};

class GoogleAdsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk = new FakeAdsSdk;
        // Ownership moves to Ads here; sdk is only a borrowed pointer and must not be used once
        // TearDown has replaced the provider.
        Ads::SetProvider(std::unique_ptr<AdsProvider>(sdk));
    }
    void TearDown() override {
        Ads::SetProvider(nullptr);
        Input::Reset();
        EngineFixture::TearDown();
    }
    GoogleAds* Make() {
        auto* ads = GameObject::Create("GoogleAds")->AddComponent<GoogleAds>();
        // The component starts in this frame and has asked for its first rewarded ad by the end of
        // it, which the load counts below rely on.
        Frames(1);
        return ads;
    }
    static CountingReceiver* Screen(const char* name) {
        return GameObject::Create(name)->AddComponent<CountingReceiver>();
    }
    // Plays one rewarded ad to its end, with the reward earned before the ad closes. Three frames
    // at 60 a second are 0.05 s, longer than the pay delay.
    void Watch(GoogleAds* ads, Mode mode) {
        ads->ShowRewardedAd(mode);
        sdk->Earn();
        sdk->Close();
        Frames(3);  // the 0.02 s pay delay
    }
    TempDataDir dataDir;
    FakeAdsSdk* sdk = nullptr;
};
}  // namespace

TEST_F(GoogleAdsTest, WithNoAdOnlyTheModeChangesAndASecondServiceRemovesItself) {
    // Must come before Make, since the component asks for ads as it starts; set later, an ad would
    // already be ready to show.
    sdk->loadOk[0] = sdk->loadOk[1] = false;
    GoogleAds* ads = Make();
    CountingReceiver* win = Screen(GoogleAds::kReceiverWin);
    LogCapture cap;
    ads->ShowRewardedAd(Mode::RewardedLevelFinished);
    Frames(3);
    EXPECT_EQ(ads->rewardedMode, Mode::RewardedLevelFinished);
    EXPECT_EQ(sdk->shows[1], 0);
    EXPECT_EQ(win->paid, 0);
    EXPECT_EQ(cap.Count(LogLevel::Info), 0u);
    ads->ShowInterstitialAd();
    EXPECT_TRUE(cap.Has(LogLevel::Error, "Interstitial ad is not ready yet."));
    // One frame is enough for the duplicate to destroy its whole game object, while the instance
    // pointer stays on the first.
    GameObject::Create("GoogleAds 2")->AddComponent<GoogleAds>();
    Frames(1);
    EXPECT_EQ(GoogleAds::instance(), ads);
    EXPECT_EQ(GameObject::Find("GoogleAds 2"), nullptr);
}

TEST_F(GoogleAdsTest, EachModeReachesItsScreen) {
    GoogleAds* ads = Make();
    // The first gift cell has no number and the others count from 1, so gift n carries n - 1:
    // RewardedFreeGift3 goes to "(2)".
    const std::pair<Mode, const char*> table[] = {
        {Mode::RewardedLevelFinished, "HUD Win"},
        {Mode::RewardedReviveLife, "HUD Save Me"},
        {Mode::RewardedFreeGift1, "cellview_free_gift"},
        {Mode::RewardedFreeGift2, "cellview_free_gift (1)"},
        {Mode::RewardedFreeGift3, "cellview_free_gift (2)"},
        {Mode::RewardedFreeGift4, "cellview_free_gift (3)"},
        {Mode::RewardedFreeGift5, "cellview_free_gift (4)"},
    };
    for (auto [mode, name] : table) {
        SCOPED_TRACE(name);
        CountingReceiver* screen = Screen(name);
        Watch(ads, mode);
        EXPECT_EQ(screen->paid, 1);
        GameObject::Destroy(screen->gameObject());
        Frames(1);
    }
    EXPECT_EQ(sdk->loads[1], 1 + 7) << "each closed ad loads the next";
}

TEST_F(GoogleAdsTest, APointIsSavedAtOnce) {
    GoogleAds* ads = Make();
    Watch(ads, Mode::RewardedVideoPoint);
    Watch(ads, Mode::RewardedVideoPoint);
    EXPECT_EQ(ads->RewardedVideoPoint, 2);
    EXPECT_EQ(ads->GetRewardedVideoPoints(), 2) << "in the store, not only in memory";
    // The save must reach the field in memory as well as the store.
    ads->SaveRewardedVideoPoints(1);  // a purchase
    EXPECT_EQ(ads->RewardedVideoPoint, 1);
}

TEST_F(GoogleAdsTest, ARewardForAScreenThatIsGone) {
    GoogleAds* ads = Make();
    // A free gift waits for its cell.
    Watch(ads, Mode::RewardedFreeGift3);
    EXPECT_EQ(ads->PendingRewardCount(), 1);
    CountingReceiver* cell = Screen("cellview_free_gift (2)");
    // A waiting gift is delivered within a frame of its cell appearing and leaves the queue, so it
    // is not paid again.
    Frames(1);
    EXPECT_EQ(cell->paid, 1);
    EXPECT_EQ(ads->PendingRewardCount(), 0);
    // The doubled win reward is paid by what the win screen left behind.
    int paidStraight = 0;
    // No win screen exists in this test, so the callback is the one way to be paid. It has to be
    // set before the ad closes.
    ads->SetUnclaimedReward(Mode::RewardedLevelFinished, [&] { ++paidStraight; });
    Watch(ads, Mode::RewardedLevelFinished);
    EXPECT_EQ(paidStraight, 1);
    // A revive is dropped: a save-me screen of a later battle gets nothing.
    Watch(ads, Mode::RewardedReviveLife);
    CountingReceiver* saveMe = Screen("HUD Save Me");
    // Five frames outlast both the pay delay and the one frame a waiting gift needed, so a revive
    // still held would have been paid by now.
    Frames(5);
    EXPECT_EQ(saveMe->paid, 0);
}

TEST_F(GoogleAdsTest, AFailedLoadIsRetriedLaterAndLater) {
    sdk->loadOk[1] = false;
    Make();
    EXPECT_EQ(sdk->loads[1], 1);
    // With a first delay d the windows end just after d, 2d and 3d. The second try falls in the
    // first window and the third only in the last, so the second wait is longer than d but not
    // much over 2d. The two extra frames absorb rounding.
    Frames(int(GoogleAds::kFirstRetryDelay * 60) + 2);
    EXPECT_EQ(sdk->loads[1], 2);
    Frames(int(GoogleAds::kFirstRetryDelay * 60) + 2);
    EXPECT_EQ(sdk->loads[1], 2) << "the second wait is longer";
    // Set while the next try is still pending, so that try succeeds and an ad becomes ready.
    sdk->loadOk[1] = true;
    Frames(int(GoogleAds::kFirstRetryDelay * 60) + 2);
    EXPECT_EQ(sdk->loads[1], 3);
    EXPECT_TRUE(sdk->CanShow(AdsProvider::Kind::Rewarded));
}

TEST_F(GoogleAdsTest, MenuTouchesShowAnInterstitialEveryFewTouches) {
    SceneManager::Register("Menu", [] {});
    // A period of 3 shows an ad on every third counted touch; a period of 0 shows none.
    for (int period : {3, 0}) {
        SCOPED_TRACE(period);
        GoogleAds* ads = Make();
        ads->maximumAdsTouchCount = period;
        SceneManager::LoadNow("Menu");
        // Zeroed after the scene load so that only shows caused by the replayed touches are
        // counted.
        sdk->shows[0] = 0;
        std::string script = "[";
        // Touch i begins at frame 4i and ends one frame later. The third begins at frame 8 and the
        // fourth at 12, so the 11 frames run with the panel open cover exactly the first three.
        for (int i = 0; i < 10; ++i)
            script += std::string(i ? "," : "") + "{\"frame\":" + std::to_string(4 * i) +
                      ",\"touch\":0,\"phase\":\"began\",\"x\":10,\"y\":10},{\"frame\":" + std::to_string(4 * i + 1) +
                      ",\"touch\":0,\"phase\":\"ended\",\"x\":10,\"y\":10}";
        script += "]";
        // Touches 1-3 while a rewarded panel is open do not count.
        ads->isRewardedAdsShow = true;
        ASSERT_TRUE(Input::StartReplayFromText(script));
        Frames(11);
        ads->isRewardedAdsShow = false;
        // Each interstitial is closed as soon as it opens, so it is not in the way of the next
        // one. The loop stops early only at a third show, one more than expected.
        for (int i = 0; i < 40 && sdk->shows[0] < 3; ++i) {
            Frames(1);
            if (sdk->isOpen()) sdk->Close();
        }
        // Runs well past frame 37, the script's last, so a late or extra show is still counted.
        Frames(40);
        EXPECT_EQ(sdk->shows[0], period == 3 ? 2 : 0) << "touches 6 and 9 of the 7 counted";
        // Replay, service and scene are all put back inside the loop: a surviving service would
        // make the next round's component remove itself.
        Input::Reset();
        GameObject::Destroy(ads->gameObject());
        Frames(1);
        SceneManager::LoadNow("Test");
    }
}

TEST_F(GoogleAdsTest, TheUpKeyChangesNothingInAShippedBuild) {
    Make();
    // At 0 a key handler that restored normal speed would be noticed; at 1 the same change would
    // be invisible.
    Time::timeScale = 0;
    const int loads = sdk->loads[0];
    Input::SetVirtualAxis(Input::kVertical, 1);
    Frames(3);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(sdk->loads[0], loads);
    Input::SetVirtualAxis(Input::kVertical, 0);
    Time::timeScale = 1;
}

TEST(MasterInfoResponse, ParsesTheReplyAndRejectsBadDates) {
    auto r = MasterInfoResponse::Parse(R"({"code":2,"data":{"dateTime":"2018-04-08T15:29:32Z"}})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->code, 2);
    EXPECT_EQ(r->data.dateTime, (DateTime{2018, 4, 8, 15, 29, 32}));
    EXPECT_FALSE(MasterInfoResponse::Parse("{}")) << "no date, no reply";
    // A code without a date is refused too, so whoever holds a parsed reply can count on its
    // dateTime.
    EXPECT_FALSE(MasterInfoResponse::Parse(R"({"code":0,"data":{}})"));
    std::string err;
    EXPECT_FALSE(MasterInfoResponse::Parse(R"({"data":{"dateTime":"yesterday"}})", &err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(MasterInfoResponse::Parse("not json"));
}
