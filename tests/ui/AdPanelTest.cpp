/*
 * Shows ads through the local provider and follows the panel from countdown to reward to close.
 * Each test loads an ad, shows it with callbacks that count, steps frames and clicks the close
 * button. The picture test runs the same path in a window and saves two screenshots.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UI.h"
#include "services/IAdPanel.h"
#include "services/LocalAdProvider.h"
#include "support/EngineFixture.h"
#include "ui/AdPanel.h"

using namespace engine;

namespace {
class AdPanelTest : public EngineFixture {
protected:
    void SetUp() override {
        const char* dir = std::getenv("GAME_SHOT_DIR");
        // The window choice and the folder are settled before the engine fixture's SetUp runs. A
        // window needs the shots flag, a non-empty folder and a display; the folder is copied only
        // then, so a null from getenv never reaches the string.
        if (shots) windowed = dir && *dir && DisplayAvailable();
        if (windowed) folder = dir;
        EngineFixture::SetUp();
        Template::Instantiate(AdPanel::kTemplate);
        Frames(1);
    }
    bool shots = false;
    std::string folder;
};

class AdPanelPictureTest : public AdPanelTest {
protected:
    void SetUp() override {
        // Must be set before the base SetUp, which reads it to decide on a window.
        shots = true;
        AdPanelTest::SetUp();
    }
};
}  // namespace

TEST_F(AdPanelTest, ARewardedAdCountsDownPaysOnceAndClosesOnTheButton) {
    LocalAdProvider ads(1.0f);
    int rewards = 0;
    int closed = 0;
    ads.Load(AdsProvider::Kind::Rewarded, "", {});
    ASSERT_TRUE(ads.CanShow(AdsProvider::Kind::Rewarded));
    ads.Show(
        AdsProvider::Kind::Rewarded, [&](const AdReward&) { ++rewards; },
        [&](const std::string& e) {
            EXPECT_EQ(e, "");
            ++closed;
        });
    EXPECT_TRUE(UI::IsShown("Ad Panel/Panel"));
    EXPECT_FALSE(UI::IsShown(AdPanel::kClosePath)) << "no way out during the countdown";
    EXPECT_FALSE(ads.CanShow(AdsProvider::Kind::Rewarded)) << "one show per load";
    EXPECT_EQ(Time::timeScale, 0) << "the game waits behind the ad";
    Frames(30);
    EXPECT_EQ(rewards, 0);
    // The countdown of 1.0 is still running after 30 frames and has paid by frame 62, although
    // timeScale is 0 throughout, so it cannot depend on scaled game time.
    Frames(32);
    EXPECT_EQ(rewards, 1);
    ASSERT_TRUE(UI::Click(AdPanel::kClosePath));
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(UI::IsShown("Ad Panel/Panel"));
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(AdPanelTest, AnInterstitialPaysNothing) {
    LocalAdProvider ads(0.0f);
    int rewards = 0, closed = 0;
    ads.Load(AdsProvider::Kind::Interstitial, "", {});
    ads.Show(
        AdsProvider::Kind::Interstitial, [&](const AdReward&) { ++rewards; }, [&](const std::string&) { ++closed; });
    Frames(1);
    ASSERT_TRUE(UI::Click(AdPanel::kClosePath));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdPanelPictureTest, ThePanelAsThePlayerSeesIt) {
    if (!windowed) GTEST_SKIP() << "set GAME_SHOT_DIR and run under a display";
    LocalAdProvider ads(5.0f);
    ads.Load(AdsProvider::Kind::Rewarded, "", {});
    ads.Show(AdsProvider::Kind::Rewarded, {}, {});
    Frames(30);
    Engine::RequestScreenshot(folder + "/ad_panel_countdown.png");
    Frames(2);
    // Carries the countdown of 5.0 past its end: the first picture is asked for after 30 frames,
    // the second after 332.
    Frames(300);
    Engine::RequestScreenshot(folder + "/ad_panel_reward.png");
    Frames(2);
}
