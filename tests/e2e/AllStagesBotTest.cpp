// The campaign stages the test bot wins on Normal, each in its own run from
// a fresh profile. The others are not won yet (see kNotYetWon).
#include <string>
#include <vector>

#include "e2e/BotFixture.h"

namespace {

const char* const kWon[] = {"1.1", "1.2", "1.3", "1.4", "2.1", "2.2", "3.1", "3.2", "3.3"};
// Stages 1.5-1.8, 2.3-2.8, 3.4-3.8: side spawns keep the hero busy in a
// locked zone, soldiers walk behind him out of a zone's wall, and the
// helicopters, bombers and some bosses of the later stages are not built yet.
// 1.4 ends with the tank boss.

class AllStagesBotTest : public BotFixture {};

TEST_F(AllStagesBotTest, TheBotWinsTheStagesTheContentAllowsOnNormal) {
    std::vector<std::string> failed;
    for (const char* id : kWon) {
        const Run run = Play(id, "Normal", {});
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
