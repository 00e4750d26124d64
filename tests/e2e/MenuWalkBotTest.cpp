// A new player's road through the menus, pressed as a player presses it:
// Login, the world map, stage 1.1 won, back to the map by the win screen's
// select-stage button, stage 1.2 started; all on one data folder.
#include "bot/MenuWalker.h"
#include "data/PlayerCampaignStageProgressData.h"
#include "e2e/BotFixture.h"
#include "engine/core/SceneManager.h"

namespace {

class MenuWalkBotTest : public BotFixture {};

}  // namespace

TEST_F(MenuWalkBotTest, ANewPlayerWinsTheFirstStageAndStartsTheSecondThroughTheMenus) {
    StartProcess(1);
    BattleBot bot(BattleBot::Options{});
    MenuWalker walker({"1.1", "1.2"}, -1);
    bot.Attach();
    walker.Attach();
    engine::SceneManager::LoadNow("Boot");
    for (int i = 0; i < 60 * 300 && !walker.done(); ++i) engine::Engine::StepFrames(1);

    ASSERT_EQ(walker.started(), (std::vector<std::string>{"1.1", "1.2"}));
    EXPECT_EQ(bot.result(), BattleBot::Result::Won) << "1.1 was won";
    EXPECT_GE(walker.seen().starsOf1_1, 1) << "the map showed the won stage's star";
    EXPECT_TRUE(walker.seen().nextOpen) << "and the next stage open";
    EXPECT_TRUE(MapUtils::IsStagePassed("1.1", Difficulty::Normal));
    EXPECT_EQ(GameData::currentStage, StageData("1.2", Difficulty::Normal));
    EXPECT_EQ(GameData::mode, GameMode::Campaign);
    walker.Detach();
    bot.Detach();
}
