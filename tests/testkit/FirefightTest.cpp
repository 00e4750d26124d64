/*
 * Runs the developer "Firefight" scene unattended for 2400 frames and checks what came of it. Two
 * event listeners collect deaths and rifle kills while a per-frame loop records which states the
 * soldiers pass through and whom they target. The checks after the loop compare those records with
 * the hero, the drill's wave count, the dropped coins and the soldiers left in the world.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/GameScenes.h"
#include "battle/GameController.h"
#include "battle/ItemDropCoin.h"
#include "battle/PoolingController.h"
#include "battle/TestUnit.h"
#include "battle/UnitDieData.h"
#include "core/EventDispatcher.h"
#include "data/GameData.h"
#include "enemies/EnemyRifle.h"
#include "support/EngineFixture.h"
#include "testkit/DeveloperScenes.h"
#include "testkit/EnemyDrill.h"

using namespace engine;

class FirefightTest : public EngineFixture {};

// The battle scene with the hero and a group of rifle soldiers plays out:
// they patrol, notice the hero, shoot him, and die from his fire with drops
// and kill notices, and are put away into their pool.
TEST_F(FirefightTest, RifleSoldiersPatrolNoticeShootAndDieFromTheHerosFire) {
    GameScenes::RegisterAll();
    DeveloperScenes::RegisterAll();
    GameData::mode = GameMode::Campaign;
    GameData::currentStage = StageData("1.1", Difficulty::Normal);
    SceneManager::LoadNow("Firefight");
    GameController::Reset();
    Frames(2);
    std::vector<BaseUnit*> deaths;
    int rifleKills = 0;
    EventDispatcher::Instance()->RegisterListener<UnitDieData>(
        EventID::UnitDie, [&](Component*, UnitDieData& d) { deaths.push_back(d.unit); });
    EventDispatcher::Instance()->RegisterListener(EventID::KillEnemyRifle, [&](Component*) { ++rifleKills; });

    std::set<EnemyState> seen;
    bool targetedHero = false;
    // States and targets are sampled after each single frame, since a soldier may hold one only
    // briefly and a look at the end would miss it.
    for (int i = 0; i < 60 * 40; ++i) {
        Frames(1);
        std::vector<EnemyRifle*> soldiers;
        World::Get().FindObjectsOfType<EnemyRifle>(soldiers);
        for (EnemyRifle* s : soldiers) {
            seen.insert(s->state);
            if (s->target && s->target.get() == GameController::Instance()->Player()) targetedHero = true;
        }
    }
    auto* hero = dynamic_cast<TestUnit*>(GameController::Instance()->Player());
    // The cast gives null for a missing player as well as for one of another type, so the test
    // stops here before hitsTaken is read.
    ASSERT_NE(hero, nullptr);
    EnemyDrill* drill = World::Get().FindObjectOfType<EnemyDrill>();
    ASSERT_NE(drill, nullptr);
    EXPECT_TRUE(seen.count(EnemyState::Patrol)) << "someone patrolled";
    EXPECT_TRUE(targetedHero);
    EXPECT_GT(hero->hitsTaken, 0) << "the soldiers shot the hero";
    EXPECT_GE(rifleKills, 3);
    // The hero's own death also arrives as UnitDie but is no rifle kill, so it is taken off: four
    // deaths with a dead hero must match three kills.
    EXPECT_EQ(static_cast<int>(deaths.size()) - (hero->isDead ? 1 : 0), rifleKills) << "one UnitDie per kill";
    EXPECT_GE(drill->waves(), 2) << "a new group came after the first was down";
    std::vector<ItemDropCoin*> coins;
    World::Get().FindObjectsOfType<ItemDropCoin>(coins, true);
    EXPECT_GE(coins.size(), 2u) << "the bounties fell as coins";
    std::vector<EnemyRifle*> all;
    World::Get().FindObjectsOfType<EnemyRifle>(all, true);
    EXPECT_EQ(all.size(), 3u + 1u) << "later groups reuse the pooled soldiers (three, and the template copy)";
}
