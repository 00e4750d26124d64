// Every campaign stage won by the test bot on Normal, each in its own run
// from the profile of a player who has just reached it (BotProgress).
#include <string>
#include <vector>

#include "e2e/BotFixture.h"

namespace {

constexpr double kMaxSeconds = 480;

// One case a map, so that each fits the test timeout in the sanitizer build.
class AllStagesBotTest : public BotFixture, public ::testing::WithParamInterface<int> {};

TEST_P(AllStagesBotTest, TheBotWinsEveryStageOnNormal) {
    const int map = GetParam();
    std::vector<std::string> failed;
    for (int stage = 1; stage <= 8; ++stage) {
        const std::string id = std::to_string(map) + "." + std::to_string(stage);
        TempDataDir fresh;  // a new player for each stage, as a fresh install is
        // The long stages take three minutes of play and more.
        const Run run = Play(id, "Normal", {}, 1, kMaxSeconds);
        if (run.result != BattleBot::Result::Won)
            failed.push_back(id + (run.result == BattleBot::Result::Lost ? " lost" : " unfinished") + " after " +
                             std::to_string(static_cast<int>(run.seconds)) + " s");
        else
            EXPECT_GT(run.coinsAfter, run.coinsBefore) << id;
    }
    std::string text;
    for (const auto& f : failed) text += f + "\n";
    EXPECT_TRUE(failed.empty()) << text;
}

INSTANTIATE_TEST_SUITE_P(Maps, AllStagesBotTest, ::testing::Values(1, 2, 3));

}  // namespace
