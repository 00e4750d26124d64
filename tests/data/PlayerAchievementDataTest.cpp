/*
 * Checks how the claim count and the progress together decide whether an achievement can be
 * claimed or is finished. The fixture puts two static records into the hub before each test, and
 * each test then fills a player collection by hand and queries it. A type that lacks a static
 * record or a player entry has to give a plain answer.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerAchievementData.h"

namespace {
class PlayerAchievementDataTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        auto table = std::make_unique<_StaticAchievementData>();
        StaticAchievementData kill;
        kill.type = AchievementType::KILL_ENEMY;
        // claimTimes is the index of the next milestone: after one claim the target is 50, after
        // two it is 100, so progress 99 is not enough. At three or more claims nothing is left and
        // the type is completed.
        kill.milestones = {{10, {}}, {50, {}}, {100, {}}};
        table->push_back(kill);
        StaticAchievementData win;
        win.type = AchievementType::WIN_STAGE;
        win.milestones = {{1, {}}};
        table->push_back(win);
        GameData::staticAchievementData = std::move(table);
    }
};
}  // namespace

TEST_F(PlayerAchievementDataTest, ReadyMeansTheNextMilestoneIsReachedAndNotAllAreClaimed) {
    struct Case {
        int claimTimes, progress;
        bool ready, completed;
    } cases[] = {
        {0, 9, false, false},   {0, 10, true, false}, {1, 50, true, false},     {2, 99, false, false},
        {3, 5000, false, true}, {4, 0, false, true},  {-1, 1000, false, false},  // damaged count: not ready, not
                                                                                 // completed
    };
    for (const auto& c : cases) {
        _PlayerAchievementData player;
        // The stored ready flag is false in each case, so an expected count of 1 has to come from
        // the progress and the claim count.
        player.Set(AchievementType::KILL_ENEMY, {AchievementType::KILL_ENEMY, c.progress, c.claimTimes, false});
        EXPECT_EQ(player.GetNumberReadyAchievement(), c.ready ? 1 : 0) << c.claimTimes << "/" << c.progress;
        EXPECT_EQ(player.IsAlreadyCompleted(AchievementType::KILL_ENEMY), c.completed) << c.claimTimes;
    }
}

TEST_F(PlayerAchievementDataTest, CountsSkipTypesWithoutAStaticRecord) {
    _PlayerAchievementData player;
    player.Set(AchievementType::WIN_STAGE, {AchievementType::WIN_STAGE, 1, 0, false});
    player.Set(AchievementType::GET_FREE_COIN, {AchievementType::GET_FREE_COIN, 99, 0, false});
    engine::LogCapture cap;
    // Only WIN_STAGE counts, with progress 1 against its milestone of 1; the 99 for GET_FREE_COIN
    // has no milestone to meet.
    EXPECT_EQ(player.GetNumberReadyAchievement(), 1);
    EXPECT_FALSE(player.IsAlreadyCompleted(AchievementType::PLAY_STAGE));
    EXPECT_TRUE(cap.Has(engine::LogLevel::Info, "[GetStaticAchievementData] Type not found=PLAY_STAGE"));
    EXPECT_FALSE(player.IsAlreadyCompleted(AchievementType::KILL_ENEMY)) << "no entry";
}
