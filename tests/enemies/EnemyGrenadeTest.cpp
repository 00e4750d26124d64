/*
 * Records what a grenade soldier releases against a hero in open view, then checks that death in
 * mid-throw cancels the grenade. Both tests watch his public counters and flags frame by frame,
 * because the order and spacing of releases matter here, not just their totals.
 */
#include <gtest/gtest.h>

#include <string>

#include "SoldierFixture.h"
#include "core/EventDispatcher.h"
#include "data/SO_EnemyHasProjectileStats.h"
#include "enemies/EnemyGrenade.h"
#include "weapons/BaseGunEnemy.h"

using namespace engine;

namespace {
class EnemyGrenadeTest : public SoldierFixture {};
}  // namespace

TEST_F(EnemyGrenadeTest, AlternatesTwoThrowsAtLeastThreeSecondsApartWithThreeShots) {
    EnemyGrenade* e = Spawn<EnemyGrenade>("Enemy/Enemy Grenade", {0, 0});
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->gun);
    TestUnit* hero = Hero({5, 0});
    // The sequence of what it released: 'g' a grenade, 's' a shot.
    std::string seq;
    std::vector<double> throwTimes;
    int shots = 0, throws = 0;
    for (int i = 0; i < 60 * 30; ++i) {
        Frames(1);
        // One letter is added per frame in which a counter rose. Grenades are looked at first, so
        // a grenade and a shot in the same frame would read as "gs".
        if (e->grenadesThrown() > throws) {
            throws = e->grenadesThrown();
            seq += 'g';
            throwTimes.push_back(Time::time);
        }
        if (e->gun->shotCount() > shots) {
            shots = e->gun->shotCount();
            seq += 's';
        }
        if (e->isUsingGun) {
            EXPECT_TRUE(e->gun->gameObject()->activeSelf());
            EXPECT_FALSE(e->grenade->activeSelf());
        }
    }
    ASSERT_GE(seq.size(), 7u) << seq;
    EXPECT_EQ(seq.substr(0, 7), "ggsssgg") << seq;
    EXPECT_GE(throwTimes[0], 3.0) << "more than 3 s behind the last throw (none yet)";
    for (size_t i = 1; i < throwTimes.size(); ++i) EXPECT_GE(throwTimes[i] - throwTimes[i - 1], 3.0 - 1e-6);
    EXPECT_GT(hero->hitsTaken, 0);
}

TEST_F(EnemyGrenadeTest, ASoldierThatDiesDuringItsThrowThrowsNothing) {
    EnemyGrenade* e = Spawn<EnemyGrenade>("Enemy/Enemy Grenade", {0, 0});
    Hero({5, 0});
    for (int i = 0; i < 60 * 8 && !e->flagThrow; ++i) Frames(1);
    // flagThrow rises when the throw begins, before the grenade leaves the hand. The fatal hit
    // therefore falls between the two, and the count must stay at zero.
    ASSERT_TRUE(e->flagThrow);
    e->TakeDamage(e->stats.hp + 1);
    Seconds(1.5f);
    EXPECT_EQ(e->grenadesThrown(), 0);
}
