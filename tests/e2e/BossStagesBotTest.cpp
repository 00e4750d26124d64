// The boss stages played by the test bot on Normal. The hero carries the
// gun the stage recommends and, on foot, starts at the door of the boss's
// arena (the zones before it are the other stage tests' business); the boat
// stage is ridden from its start, its boss at the end of the course.
#include <string>

#include "battle/BaseUnit.h"
#include "e2e/BossArena.h"
#include "e2e/BotFixture.h"

namespace {

using Result = BattleBot::Result;

struct BossStage {
    const char* stage;
    const char* boss;  // for the test's name
    double maxSeconds;
};

class BossStagesBotTest : public BotFixture, public ::testing::WithParamInterface<BossStage> {
protected:
    struct Fight {
        Result result = Result::None;
        double seconds = 0;
        bool bossSeen = false;
        int bossesAliveAtEnd = 0;
    };

    Fight PlayBossStage(const BossStage& s) {
        Fight fight;
        StartProcess(1);
        Boot();
        if (::testing::Test::HasFatalFailure()) return fight;
        EXPECT_TRUE(BattleStartOptions::Apply(s.stage, "Normal", ""));
        EXPECT_TRUE(boss_arena::GiveRecommendedGun(s.stage));
        BattleBot bot({});
        bot.Attach();
        engine::SceneManager::LoadNow("GamePlay");
        GameController::Reset();
        bool placed = false;
        std::vector<engine::Ref<BaseUnit>> units;
        const int maxFrames = static_cast<int>(s.maxSeconds * 60);
        for (int i = 0; i < maxFrames && bot.framesSinceResult() < 60; ++i) {
            engine::Engine::StepFrames(1);
            if (!placed) placed = boss_arena::MoveHeroToArena();
            if (!GameController::Exists()) continue;
            GameController::Instance()->CopyUnits(units);
            int alive = 0;
            for (auto& u : units)
                if (u && u->IsFinalBoss() && !u->isDead) ++alive;
            if (alive > 0) fight.bossSeen = true;
            fight.bossesAliveAtEnd = alive;
            units.clear();
        }
        fight.result = bot.result();
        fight.seconds = engine::Time::time;
        bot.Detach();
        return fight;
    }
};

// Won by killing the boss: it came, it is dead, the stage is recorded.
TEST_P(BossStagesBotTest, TheBotBeatsTheBossAndWinsTheStage) {
    const BossStage& s = GetParam();
    const Fight fight = PlayBossStage(s);
    ASSERT_EQ(fight.result, Result::Won) << s.stage << " after " << fight.seconds << " s";
    EXPECT_TRUE(fight.bossSeen) << "the stage was won without its boss";
    EXPECT_EQ(fight.bossesAliveAtEnd, 0);
    EXPECT_TRUE(MapUtils::IsStagePassed(s.stage, Difficulty::Normal));
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossStagesBotTest,
                         ::testing::Values(BossStage{"1.4", "Megatank", 120}, BossStage{"1.8", "Megatron", 180},
                                           BossStage{"2.4", "Venom", 120}, BossStage{"2.8", "Professor", 600},
                                           BossStage{"3.4", "Submarine", 300}, BossStage{"3.8", "Monkey", 180}),
                         [](const ::testing::TestParamInfo<BossStage>& p) { return std::string(p.param.boss); });

}  // namespace
