// Every campaign stage won by the test bot on Normal, each in its own run
// from the profile of a player who has just reached it (BotProgress).
#include <string>
#include <vector>

#include "e2e/BotFixture.h"

namespace {

const char* const kStages[] = {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "2.1", "2.2", "2.3", "2.4",
                               "2.5", "2.6", "2.7", "2.8", "3.1", "3.2", "3.3", "3.4", "3.5", "3.6", "3.7", "3.8"};
constexpr double kMaxSeconds = 480;

class AllStagesBotTest : public BotFixture {};

TEST_F(AllStagesBotTest, TheBotWinsEveryStageOnNormal) {
    std::vector<std::string> failed;
    for (const char* id : kStages) {
        TempDataDir fresh;  // a new player for each stage, as a fresh install is
        // The long stages take three minutes of play and more.
        const Run run = Play(id, "Normal", {}, 1, kMaxSeconds);
        if (run.result != BattleBot::Result::Won)
            failed.push_back(std::string(id) + (run.result == BattleBot::Result::Lost ? " lost" : " unfinished") +
                             " after " + std::to_string(static_cast<int>(run.seconds)) + " s");
        else
            EXPECT_GT(run.coinsAfter, run.coinsBefore) << id;
    }
    std::string text;
    for (const auto& f : failed) text += f + "\n";
    EXPECT_TRUE(failed.empty()) << text;
}

}  // namespace
