/*
 * Steps a general through simulated frames and checks when he throws a grenade, where he aims it
 * and whom it hurts. A throw depends on his own shots failing to land, so the tests put a wall
 * between him and the hero wherever a throw is wanted. Throws are noticed by polling
 * grenadesThrown after each frame, so a recorded time is exact to one frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SoldierFixture.h"
#include "core/EventDispatcher.h"
#include "enemies/EnemyGeneral.h"
#include "weapons/BaseGunEnemy.h"

using namespace engine;

namespace {
class EnemyGeneralTest : public SoldierFixture {};
}  // namespace

TEST_F(EnemyGeneralTest, ThrowsAGrenadeOnlyAfterThreeSecondsWithoutAHitOfHisOwn) {
    struct Case {
        const char* what;
        bool wall;       // his shots meet a wall instead of the hero
        bool otherHits;  // another enemy's shots hit the hero all along
        bool throws;
    } cases[] = {
        {"his shots hit", false, false, false},
        {"his shots miss", true, false, true},
        {"misses while another's shots hit", true, true, true},
    };
    // The cases run at x0 = -22, -2 and 18. The 20-unit step keeps a wall left standing by one
    // case from coming between the next general and his hero.
    float x0 = -22;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LookAt(x0 + 2);
        if (c.wall) Block("Wall", "Obstacle", {x0 + 2.5f, 0.5f}, {0.4f, 3});
        EnemyGeneral* e = Spawn<EnemyGeneral>("Enemy/Enemy General", {x0, 0});
        ASSERT_NE(e, nullptr);
        TestUnit* hero = Hero({x0 + 5, 0});
        TestUnit* other = Unit("Other", "Enemy", {x0 - 5, 0});
        std::vector<double> throws;
        int seen = 0;
        for (int i = 0; i < 60 * 10; ++i) {
            Frames(1);
            // Every 30 frames makes two foreign hits a second. If the general counted hits by
            // anyone, his three-second wait would keep restarting and no throw would come in the
            // ten seconds.
            if (c.otherHits && i % 30 == 0) {
                AttackData hit(other, 1, 0, false, WeaponType::NormalGun, -1);
                EventDispatcher::Instance()->PostEvent(EventID::EnemyShootHitPlayer, nullptr, hit);
            }
            if (e->grenadesThrown() > seen) {
                seen = e->grenadesThrown();
                throws.push_back(Time::time);
            }
        }
        EXPECT_EQ(e->target.get(), hero);
        if (!c.throws) {
            EXPECT_TRUE(throws.empty());
            EXPECT_GT(hero->hitsTaken, 2);
        } else {
            ASSERT_GE(throws.size(), 2u);
            for (size_t i = 1; i < throws.size(); ++i) EXPECT_GE(throws[i] - throws[i - 1], 3.0 - 1e-6);
            EXPECT_LE(throws[1] - throws[0], 3.0 + 1.0) << "every 3 s once the throw animation is done";
        }
        hero->transform()->SetPosition({200, 0, 0});
        Frames(3);
        e->Deactive();
        x0 += 20;
    }
}

TEST_F(EnemyGeneralTest, TheGrenadeLandsWhereTheHeroStoodWhenTheThrowBeganAndHurtsByItsAsset) {
    Block("Wall", "Obstacle", {2.5f, 0.5f}, {0.4f, 3});
    EnemyGeneral* e = Spawn<EnemyGeneral>("Enemy/Enemy General", {0, 0});
    TestUnit* hero = Hero({5, 0});
    // Wait for the throw to begin, then step away: the grenade misses.
    for (int i = 0; i < 60 * 6 && !e->flagThrow; ++i) Frames(1);
    ASSERT_TRUE(e->flagThrow);
    // The aim point is fixed when flagThrow rises. The hero then steps 1.9 units aside, from 5 to
    // 6.9, so a grenade that followed him would show up in hitsTaken.
    EXPECT_NEAR(e->destinationThrow.x, 5, 0.01f);
    const int shots = e->gun->shotCount();
    hero->transform()->SetPosition({6.9f, 0, 0});
    const int hits = hero->hitsTaken;
    Seconds(2);
    EXPECT_EQ(e->grenadesThrown(), 1);
    EXPECT_LE(e->gun->shotCount() - shots, 1) << "no shots during the throw";
    EXPECT_EQ(hero->hitsTaken, hits) << "he was no longer where it landed";
}
