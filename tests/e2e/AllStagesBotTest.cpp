// The campaign stages the test bot wins on Normal, each in its own run from
// the profile of a player who has just reached it (BotProgress). The others
// are not won yet (see below).
#include <string>
#include <vector>

#include "e2e/BotFixture.h"

namespace {

const char* const kWon[] = {"1.1", "1.2", "3.1", "3.2", "3.4"};
// Not won yet: the hero falls into zone 2's gap on 1.4, 1.5, 2.1, 2.3, 2.5,
// 2.8, 3.3 and 3.5 and stays stuck on 2.2; a rocket's blast throws him into
// zone 3's gap on 1.3; 1.6, 1.7, 2.6, 2.7, 3.6 and 3.7 are lost to the
// soldiers' and the armour's fire by the gap or before it; the other boss
// stages wait on the same.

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
