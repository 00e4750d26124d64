// Whole campaign stages played by the test bot through the player's input.
#include <cstdio>
#include <string>
#include <vector>

#include "e2e/BotFixture.h"
#include "support/TempFolder.h"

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

// The summary line of a headless run of the game binary on a fresh data folder.
std::string SummaryOfRun(const std::string& args) {
    // A plain folder: a TempDataDir would point this process's store away
    // from the test's own folder when it goes.
    TempFolder dir("kestrum-run");
    const std::string cmd = std::string(GAME_BINARY_DIR) + "/app/game --headless --data-dir " + dir.path().string() +
                            " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return "";
    std::string out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out = buf;  // the summary is the last line
    pclose(p);
    return out;
}
std::string Field(const std::string& summary, const std::string& name) {
    const size_t at = summary.find(" " + name + "=");
    if (at == std::string::npos) return "";
    const size_t from = at + name.size() + 2;
    return summary.substr(from, summary.find_first_of(" \n", from) - from);
}

// Same binary, seed and input: the same end state; another seed, another
// battle. Each run is its own process of the game, as the summary line is.
std::string DigestOfRun(int seed) {
    return Field(SummaryOfRun("--bot play --stage 1.2 --frames 2400 --seed " + std::to_string(seed)), "digest");
}

TEST(StageBotDigest, TheDigestRepeatsForASeedAndChangesWithIt) {
    const std::string a = DigestOfRun(5), b = DigestOfRun(5), c = DigestOfRun(6);
    ASSERT_EQ(a.size(), 16u) << "no summary line";
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// The command line's bot and this fixture play the same battle for a stage
// and seed: the frame the battle starts on, the units the scene registers and
// the order they are walked in are the same, whatever else ran before in the
// process (1.6 was lost on the command line and won here).
TEST_F(StageBotTest, TheCommandLineBotPlaysTheFixturesBattle) {
    // No ads on either side: the fixture has no ad provider, and the local ad
    // panel's interstitial after the win stops the clock the digest reads.
    const std::string summary =
        SummaryOfRun("--bot play --stage 1.6 --difficulty Normal --seed 1 --frames 40000 --ads none");
    ASSERT_FALSE(Field(summary, "digest").empty()) << "no summary line: " << summary;
    const Run run = Play("1.6", "Normal", {}, 1, 600, "", BotRunner::kFramesAfterResult);
    ASSERT_EQ(run.result, Result::Won) << "after " << run.seconds << " s";
    EXPECT_EQ(Field(summary, "bot"), "won") << summary;
    EXPECT_EQ(Field(summary, "digest"), BattleDigest::ToString(run.digest)) << summary;
}

// Two battles in one process: nothing of the first may reach the second, so
// the same seed ends in the same state and another seed in another.
TEST_F(StageBotTest, BattlesInOneProcessRepeatForASeedAndChangeWithIt) {
    auto digest = [this](uint64_t seed) {
        TempDataDir fresh;  // each run a new player, as a fresh process is
        return Play("1.2", "Normal", {}, seed, 40).digest;
    };
    const uint64_t a = digest(5), b = digest(5), c = digest(6);
    EXPECT_EQ(BattleDigest::ToString(a), BattleDigest::ToString(b));
    EXPECT_NE(a, c);
}

}  // namespace
