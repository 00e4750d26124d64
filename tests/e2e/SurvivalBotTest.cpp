// A survival run played by the test bot through the player's input: the
// guide's start, the waves, the support items, the hero's death and the
// result screen that pays the score in coins.
#include <string>

#include "battle/survival/HudSurvivalResult.h"
#include "battle/survival/SurvivalModeController.h"
#include "core/TextFormat.h"
#include "e2e/BotFixture.h"
#include "engine/core/World.h"

namespace {

class SurvivalBotTest : public BotFixture {};

// Off until a run reaches wave 5: the hero's gun never points up (looking up
// only lifts it), so a helicopter is hurt by the fan of a look up alone and
// its homing missiles win most races against a fresh profile; the armour
// ends most of the other runs in waves 2 to 4.
TEST_F(SurvivalBotTest, DISABLED_TheBotPlaysFiveWavesAndTheRunEndsOnTheResultWithItsScore) {
    const Run run = Play("", "", {}, 1, 1500, "survival");
    auto* mode = engine::World::Get().FindObjectOfType<SurvivalModeController>(true);
    ASSERT_NE(mode, nullptr);
    EXPECT_GE(mode->numberWave, 5) << "after " << run.seconds << " s";
    ASSERT_EQ(run.result, BattleBot::Result::Lost)
        << "the run ends with the hero's death, after " << run.seconds << " s at wave " << mode->numberWave;
    EXPECT_TRUE(mode->IsRunOver());
    EXPECT_GT(run.supportsUsed, 0) << "the wave's booster at least";

    const SurvivalResultData r = mode->ResultData();
    ASSERT_GT(r.totalScore, 0);
    EXPECT_EQ(r.soldierScore + r.vehicleScore + r.bossScore + r.comboScore + r.timeScore, r.totalScore);
    EXPECT_EQ(run.coinsAfter - run.coinsBefore, r.totalScore) << "coins equal to the score";

    auto* screen = engine::World::Get().FindObjectOfType<HudSurvivalResult>(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpen());
    ASSERT_TRUE(screen->totalScore);
    EXPECT_EQ(screen->totalScore->text, TextFormat::N0(r.totalScore));
}

}  // namespace
