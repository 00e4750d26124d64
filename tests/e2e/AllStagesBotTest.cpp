// The campaign stages the test bot wins on Normal, each in its own run from
// the profile of a player who has just reached it (BotProgress). The others
// are not won yet (see below).
#include <string>
#include <vector>

#include "e2e/BotFixture.h"

namespace {

const char* const kWon[] = {"1.1", "1.2", "1.3", "2.1", "2.4", "3.4"};
// Not won yet: the hero falls into a zone's gap on 2.2, 2.3, 2.6, 2.8 and
// 3.2; 1.4 to 1.8, 2.5, 2.7 and 3.5 to 3.8 are lost to the fire of the
// soldiers, the armour and the crowds; 3.1 and 3.3 are won in some runs
// and lost in others.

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
