// The rewarded videos of a battle through the game's own ad panel, as a
// player sees them headless (countdown 0): the revive offered by the save-me
// screen, and the doubled reward of a won stage.
#include <memory>
#include <string>

#include "data/RewardUtils.h"
#include "e2e/BotFixture.h"
#include "engine/platform/Ads.h"
#include "engine/ui/UI.h"
#include "hud/HudSaveMe.h"
#include "hud/HudWin.h"
#include "hud/UIController.h"
#include "services/IAdPanel.h"
#include "services/LocalAdProvider.h"
#include "ui/AdPanel.h"

namespace {

std::string PathOf(engine::GameObject* go) {
    std::string path;
    for (engine::Transform* t = go->transform(); t; t = t->parent())
        path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return path;
}

class AdRewardsBotTest : public BotFixture {
protected:
    void SetUp() override { engine::Ads::SetProvider(std::make_unique<LocalAdProvider>(0.0f)); }
    void TearDown() override {
        BotFixture::TearDown();
        engine::Ads::SetProvider(nullptr);
    }
    // Steps until `done`, at most `frames` frames.
    template <class F>
    static bool StepUntil(F done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) engine::Engine::StepFrames(1);
        return done();
    }
    static bool PanelShowing() { return IAdPanel::Current() && IAdPanel::Current()->IsShowing(); }
    static void WatchTheAd() {
        ASSERT_TRUE(StepUntil(PanelShowing, 10)) << "the ad panel opens";
        ASSERT_TRUE(engine::UI::Click(AdPanel::kClosePath));
        EXPECT_FALSE(PanelShowing());
    }
};

TEST_F(AdRewardsBotTest, TheSaveMeVideoRevivesTheHero) {
    StartProcess(1);
    Boot();
    ASSERT_TRUE(BattleStartOptions::Apply("1.1", "Normal", ""));
    BattleBot::Options idle;
    idle.idle = true;
    BattleBot bot(idle);
    bot.Attach();
    engine::SceneManager::LoadNow("GamePlay");
    auto saveMeOpen = [] {
        UIController* ui = engine::World::Get().FindObjectOfType<UIController>();
        return ui && ui->hudSaveMe && ui->hudSaveMe->IsOpen();
    };
    ASSERT_TRUE(StepUntil(saveMeOpen, 60 * 240)) << "the idle hero dies";
    HudSaveMe* saveMe = UIController::Instance()->hudSaveMe.get();
    ASSERT_TRUE(saveMe->btnWatchAds);
    ASSERT_TRUE(engine::UI::Click(PathOf(saveMe->btnWatchAds->gameObject())));
    WatchTheAd();
    auto alive = [] {
        return GameController::Exists() && GameController::Instance()->Player() &&
               GameController::Instance()->Player()->stats.hp > 0;
    };
    EXPECT_TRUE(StepUntil(alive, 60));
    EXPECT_FALSE(saveMeOpen());
    bot.Detach();
}

// The campaign's end does not open the win screen yet: the test opens it as
// the battle's end will, with the stage's rewards already paid.
TEST_F(AdRewardsBotTest, TheWinVideoDoublesTheReward) {
    StartProcess(1);
    Boot();
    ASSERT_TRUE(BattleStartOptions::Apply("1.1", "Normal", ""));
    engine::SceneManager::LoadNow("GamePlay");
    engine::Engine::StepFrames(30);
    UIController* ui = engine::World::Get().FindObjectOfType<UIController>();
    ASSERT_TRUE(ui && ui->hudWin);
    const std::vector<RewardData> rewards = {{RewardType::Coin, 1500}};
    RewardUtils::Receive(rewards);
    const int coins = GameData::playerResources->coin;
    HudWin* win = ui->hudWin.get();
    win->Open(rewards);
    engine::Engine::StepFrames(120);
    if (PanelShowing()) {
        ASSERT_TRUE(engine::UI::Click(AdPanel::kClosePath));  // the win screen's interstitial
    }
    ASSERT_TRUE(win->btnWatchAds);
    ASSERT_TRUE(engine::UI::Click(PathOf(win->btnWatchAds->gameObject())));
    WatchTheAd();
    engine::Engine::StepFrames(10);
    EXPECT_EQ(GameData::playerResources->coin, coins + 1500);
}

}  // namespace
