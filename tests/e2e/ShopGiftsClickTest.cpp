// The shop and the gifts pressed as a player presses them, through the
// game's own ad panel: the daily gift taken, rewarded videos watched for
// points, points spent on gems, a free gift claimed and its wait shown.
#include <memory>
#include <string>

#include "data/FreeGiftWait.h"
#include "data/PlayerResourcesData.h"
#include "data/PlayerTutorialData.h"
#include "e2e/BotFixture.h"
#include "engine/platform/Ads.h"
#include "engine/ui/UI.h"
#include "services/GoogleAds.h"
#include "services/IAdPanel.h"
#include "services/LocalAdProvider.h"
#include "ui/AdPanel.h"

namespace {

class ShopGiftsClickTest : public BotFixture {
protected:
    void SetUp() override { engine::Ads::SetProvider(std::make_unique<LocalAdProvider>(0.0f)); }
    void TearDown() override {
        BotFixture::TearDown();
        engine::Ads::SetProvider(nullptr);
    }
    template <class F>
    static bool StepUntil(F done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) engine::Engine::StepFrames(1);
        return done();
    }
    static bool Shown(const std::string& path) { return engine::UI::IsShown(path); }
    static bool Press(const std::string& path) {
        const bool hit = engine::UI::Click(path);
        engine::Engine::StepFrames(2);
        return hit;
    }
    static bool AdShowing() { return IAdPanel::Current() && IAdPanel::Current()->IsShowing(); }
    // The ad panel that the last press opened, watched to its end and closed.
    static void WatchTheAd() {
        ASSERT_TRUE(StepUntil(AdShowing, 10)) << "the ad panel opens";
        ASSERT_TRUE(StepUntil([] { return Shown(AdPanel::kClosePath); }, 60));
        ASSERT_TRUE(Press(AdPanel::kClosePath));
        EXPECT_FALSE(AdShowing());
        engine::Engine::StepFrames(3);  // a free gift is paid a moment later
    }
    static int Gems() { return GameData::playerResources->gem; }
    static int Coins() { return GameData::playerResources->coin; }
};

TEST_F(ShopGiftsClickTest, VideosEarnPointsThatBuyGemsAndPayAFreeGiftWhoseWaitShows) {
    StartProcess(1);
    Boot();
    ASSERT_TRUE(Press("Canvas/ButtonPlay"));
    // The login's interstitial, then the menu with the new day's calendar.
    if (StepUntil(AdShowing, 120)) WatchTheAd();
    ASSERT_TRUE(StepUntil([] { return Shown("Canvas/Panel Daily Gift"); }, 60 * 20));
    // A player who has been through the lessons (the gift holds them back
    // till now): none blocks the screens' Back here.
    for (TutorialType t : {TutorialType::WorldMap, TutorialType::Mission, TutorialType::FreeGift, TutorialType::Weapon,
                           TutorialType::Character})
        GameData::playerTutorials->SetComplete(t);

    const int coins = Coins();
    ASSERT_TRUE(Press("Canvas/Panel Daily Gift/Button Collect"));
    EXPECT_EQ(Coins(), coins + 5000);
    EXPECT_TRUE(Shown("Canvas/Panel Daily Gift/Day 1/Mark"));
    EXPECT_FALSE(Shown("Canvas/Panel Daily Gift/Button Collect"));
    ASSERT_TRUE(Press("Canvas/Panel Daily Gift/Button Back"));

    // Five videos, five points.
    ASSERT_TRUE(Press("Canvas/Panel Main Menu/Button Rewarded Video"));
    const std::string watch = "Canvas/Panel Rewarded Video/Rewarded Video Panel/Button Watch";
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Press(watch));
        WatchTheAd();
        EXPECT_EQ(GoogleAds::instance()->GetRewardedVideoPoints(), i);
    }
    EXPECT_EQ(engine::UI::GetText("Canvas/Panel Rewarded Video/Rewarded Video Panel/Description 2"),
              "You have <color=yellow>5</color> points");
    ASSERT_TRUE(Press("Canvas/Panel Rewarded Video/Button Back"));

    // The points buy the first gem tier, at double on its first purchase.
    ASSERT_TRUE(Press("Canvas/Panel Main Menu/Button Shop"));
    ASSERT_TRUE(Press("Canvas/Panel Shop/Tab Gems"));
    EXPECT_EQ(engine::UI::GetText("Canvas/Panel Shop/Gems/Gem 1/Button Buy/Price"), "5");
    const int gems = Gems();
    ASSERT_TRUE(Press("Canvas/Panel Shop/Gems/Gem 1/Button Buy"));
    EXPECT_EQ(Gems(), gems + 200);
    EXPECT_EQ(GoogleAds::instance()->GetRewardedVideoPoints(), 0);
    EXPECT_FALSE(Shown("Canvas/Panel Shop/Gems/Gem 1/Bonus"));
    ASSERT_TRUE(Press("Canvas/Panel Shop/Button Back"));

    // A free gift for a video; the next slot waits a day.
    ASSERT_TRUE(Press("Canvas/Panel Main Menu/Button Free Gift"));
    const std::string slot1 = "Canvas/Panel Free Gift/cellview_free_gift";
    const std::string slot2 = "Canvas/Panel Free Gift/cellview_free_gift (1)";
    const int coinsBefore = Coins();
    ASSERT_TRUE(Press(slot1 + "/Button Watch"));
    WatchTheAd();
    EXPECT_GT(Coins(), coinsBefore);
    EXPECT_TRUE(Shown(slot1 + "/Achieved"));
    EXPECT_TRUE(Shown(slot2 + "/Count Down"));
    EXPECT_FALSE(Shown(slot2 + "/Button Watch"));
    const std::string wait = engine::UI::GetText(slot2 + "/Count Down/Text");
    EXPECT_TRUE(wait == "24:00:00" || wait == "23:59:59") << wait;
    EXPECT_GT(GameData::durationNextGift, FreeGiftWait::kWaitSeconds - 5);
}

}  // namespace
