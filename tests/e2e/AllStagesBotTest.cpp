// The campaign stages the test bot wins on Normal, each in its own run from
// the profile of a player who has just reached it (BotProgress). The others
// are not won yet (see below).
#include <string>
#include <vector>

#include "e2e/BotFixture.h"

namespace {

const char* const kWon[] = {"1.1", "1.2", "1.3", "1.4", "2.1", "2.2", "2.3", "2.4",
                             "3.1", "3.2", "3.3", "3.4", "3.6", "3.8"};
// Not won in every run yet: 1.5 to 1.8, 2.5 to 2.8, 3.5 and 3.7, the long
// stages with their armour, aircraft and side spawns, are won with some
// seeds and lost with others (2.7 and 2.8 seldom won); the bot dodges only
// level shots and is caught between the enemies ahead and those behind.

class AllStagesBotTest : public BotFixture {};

TEST_F(AllStagesBotTest, TheBotWinsTheStagesTheContentAllowsOnNormal) {
    std::vector<std::string> failed;
    for (const char* id : kWon) {
        TempDataDir fresh;  // a new player for each stage, as a fresh install is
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
