// A whole battle's progress reaching the profile: the bot wins 1.1 as a new
// player, and the next run reads the achievements and daily quests back.
#include <gtest/gtest.h>

#include "tests/e2e/BotFixture.h"

namespace {

class ProgressionBotTest : public BotFixture {};

TEST_F(ProgressionBotTest, AWonStagesKillsAndStageAreInTheProfileAfterARestart) {
    const Run run = Play("1.1", "Normal", {});
    ASSERT_EQ(run.result, BattleBot::Result::Won);

    StartProcess(1);
    Boot();
    ASSERT_TRUE(GameData::playerAchievements && GameData::playerDailyQuests);
    const PlayerAchievementData* kills = GameData::playerAchievements->Find(AchievementType::KILL_ENEMY);
    ASSERT_NE(kills, nullptr);
    EXPECT_GT(kills->progress, 0);
    for (AchievementType t : {AchievementType::PLAY_STAGE, AchievementType::WIN_STAGE}) {
        const PlayerAchievementData* r = GameData::playerAchievements->Find(t);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->progress, 1);
    }
    int dailyKills = -1, stages = -1;
    for (const auto& q : *GameData::playerDailyQuests) {
        if (q.type == DailyQuestType::KILL_ENEMY) dailyKills = q.progress;
        if (q.type == DailyQuestType::COMPLETE_STAGE) stages = q.progress;
    }
    EXPECT_EQ(dailyKills, kills->progress) << "both count every kill of the battle";
    EXPECT_EQ(stages, 1);
}

}  // namespace
