// The campaign stages the test bot wins on Normal, each in its own run from
// the profile of a player who has just reached it (BotProgress). The others
// are not won yet (see below).
#include <string>
#include <vector>

#include "e2e/BotFixture.h"

namespace {

const char* const kWon[] = {"1.1", "1.2", "1.3", "2.1", "2.4", "3.4"};
// Not won yet: now that the hero's gun turns with his aim, the bot's play is
// being tuned again; the others are lost to falls into gaps (knocked or
// crowded in) and to the soldiers' and the armour's fire.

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
