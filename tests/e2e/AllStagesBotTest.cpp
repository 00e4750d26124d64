// The campaign stages the test bot wins on Normal, each in its own run from
// a fresh profile. The others are not won yet (see kNotYetWon).
#include <string>
#include <vector>

#include "e2e/BotFixture.h"

namespace {

const char* const kWon[] = {"1.1", "1.2", "1.3"};
// The others are not won yet. With every enemy kind in the layouts the bot's
// level-1 hero with the first gun loses 3.1-3.3 (map 3's soldiers are level
// 11-12) and misses the jump of zone 2's gap on 1.4, 2.1 and 2.2; the later
// stages and the boss stages wait on the same.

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
