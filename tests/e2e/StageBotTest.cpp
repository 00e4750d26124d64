// Whole campaign stages played by the test bot through the player's input.
#include <string>
#include <vector>

#include "e2e/BotFixture.h"

namespace {

using Result = BattleBot::Result;

class StageBotTest : public BotFixture {};

// A won stage pays its coins, records the stage as passed with its star, and
// the next run reads the same from the data folder.
TEST_F(StageBotTest, AWonStageIsPaidSavedAndReloaded) {
    const Run run = Play("1.1", "Normal", {});
    ASSERT_EQ(run.result, Result::Won) << "after " << run.seconds << " s";
    EXPECT_GT(run.coinsAfter, run.coinsBefore);
    EXPECT_TRUE(MapUtils::IsStagePassed("1.1", Difficulty::Normal));
    EXPECT_GE(MapUtils::GetNumberOfStar("1.1"), 1);

    StartProcess(1);
    Boot();
    ASSERT_TRUE(GameData::playerResources);
    EXPECT_EQ(GameData::playerResources->coin, run.coinsAfter);
    EXPECT_TRUE(MapUtils::IsStagePassed("1.1", Difficulty::Normal));
    EXPECT_GE(MapUtils::GetNumberOfStar("1.1"), 1);
}

// Standing still: the hero dies, the save-me screen counts down, the battle
// is lost and nothing is paid or recorded.
TEST_F(StageBotTest, AnIdleHeroDiesTheSaveMeRunsOutAndNothingIsPaid) {
    BattleBot::Options idle;
    idle.idle = true;
    const Run run = Play("1.1", "Normal", idle);
    ASSERT_EQ(run.result, Result::Lost) << "after " << run.seconds << " s";
    EXPECT_LE(run.heroHp, 0);
    EXPECT_GT(run.saveMeFrames, 60 * 5) << "the offer stayed up for its countdown";
    EXPECT_EQ(run.coinsAfter, run.coinsBefore);
    EXPECT_FALSE(MapUtils::IsStagePassed("1.1", Difficulty::Normal));

    StartProcess(1);
    Boot();
    ASSERT_TRUE(GameData::playerResources);
    EXPECT_EQ(GameData::playerResources->coin, run.coinsBefore);
    EXPECT_FALSE(MapUtils::IsStagePassed("1.1", Difficulty::Normal));
}

// Same seed and input, same end state; another seed, another battle.
TEST_F(StageBotTest, TheDigestRepeatsForASeedAndChangesWithIt) {
    const Run a = Play("1.2", "Normal", {}, 5, 40);
    const Run b = Play("1.2", "Normal", {}, 5, 40);
    const Run c = Play("1.2", "Normal", {}, 6, 40);
    EXPECT_EQ(a.digest, b.digest);
    EXPECT_NE(a.digest, c.digest);
    EXPECT_NE(a.digest, 0u);
}

}  // namespace
