/*
 * Runs a sniper enemy through simulated time to check how it swaps gun for knife as the hero's
 * distance changes, and which kill events its death posts. Both tests spawn through
 * SoldierFixture, then move the hero or deal damage, and read running counters. The second test
 * also installs a static gun table and registers listeners that write to its own local counters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SoldierFixture.h"
#include "core/EventDispatcher.h"
#include "core/StaticValue.h"
#include "data/GameData.h"
#include "data/StaticGunData.h"
#include "enemies/EnemySniper.h"
#include "weapons/BaseMeleeWeaponEnemy.h"
#include "weapons/GunEnemyAWP.h"

using namespace engine;

namespace {
class EnemySniperTest : public SoldierFixture {};
// Follows gun and laserAim without a null check, so the caller asserts the gun first.
bool LaserOn(EnemySniper* e) { return e->gun->laserAim->gameObject()->activeSelf(); }
}  // namespace

TEST_F(EnemySniperTest, ShootsFromAfarWithItsSightSlashesUpCloseAndGivesUpWhenTheHeroLeaves) {
    EnemySniper* e = Spawn<EnemySniper>("Enemy/Enemy Sniper", {0, 0}, 1, true);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->gun && e->knife);
    TestUnit* hero = Hero({7, 0});
    Seconds(6);
    EXPECT_EQ(e->target.get(), hero);
    EXPECT_NEAR(X(e), 0, 0.05f) << "it never closes in";
    EXPECT_TRUE(LaserOn(e));
    EXPECT_TRUE(e->isUsingGun);
    EXPECT_GT(e->gun->shotCount(), 0);
    EXPECT_GT(hero->hitsTaken, 0);
    EXPECT_FLOAT_EQ(hero->lastDamageTaken, e->stats.damage);

    // The order matters: the last step leaves the hero at 0.5 with the knife out, which is the
    // state the slash count below starts from.
    struct Step {
        float heroX;
        bool gunOut;
    } steps[] = {{0.6f, false}, {7, true}, {0.5f, false}};
    for (const Step& s : steps) {
        hero->transform()->SetPosition({s.heroX, 0, 0});
        Seconds(0.2f);
        EXPECT_EQ(e->isUsingGun, s.gunOut) << s.heroX;
        EXPECT_EQ(e->gun->gameObject()->activeSelf(), s.gunOut);
        EXPECT_EQ(e->knife->gameObject()->activeSelf(), !s.gunOut);
    }
    // Up close: slashes at the knife rate, each with the live damage.
    const int slashes = e->slashes();
    // The counters run on from the earlier phases, so the checks below work on differences.
    const int shots = e->gun->shotCount();
    const int hits = hero->hitsTaken;
    Seconds(5);
    const int done = e->slashes() - slashes;
    // The window may open or close in mid-swing, hence one slash of slack each way. At a rate of
    // 1.5, 5 * 1.5 = 7.5 truncates to 7, and 6 to 8 slashes pass.
    EXPECT_GE(done, static_cast<int>(5 * e->KnifeRate()) - 1);
    EXPECT_LE(done, static_cast<int>(5 * e->KnifeRate()) + 1);
    // A lower bound, because a bullet already in flight may land as well.
    EXPECT_GE(hero->hitsTaken - hits, done);
    EXPECT_LE(e->gun->shotCount() - shots, 1) << "at most a shot that had left the hand";

    hero->transform()->SetPosition({40, 0, 0});
    Seconds(0.2f);
    EXPECT_FALSE(e->target) << "gives up at once";
    EXPECT_FALSE(LaserOn(e));
    EXPECT_TRUE(e->isUsingGun);
}

TEST_F(EnemySniperTest, OnlyTheKillingHitOfTheHerosAwpPostsItsNotice) {
    auto guns = std::make_unique<_StaticGunData>();
    for (int id : {0, StaticValue::GUN_ID_AWP}) {
        StaticGunData g;
        g.id = id;
        guns->Set(id, g);
    }
    GameData::staticGunData = std::move(guns);
    int awpKills = 0, kills = 0;
    EventDispatcher::Instance()->RegisterListener(EventID::KillEnemySniperByGunAWP, [&](Component*) { ++awpKills; });
    EventDispatcher::Instance()->RegisterListener(EventID::KillEnemySniper, [&](Component*) { ++kills; });
    TestUnit* hero = Hero({-30, 0});
    struct Case {
        int weaponId;
        int awp;
    } cases[] = {{StaticValue::GUN_ID_AWP, 1}, {0, 0}, {-1, 0}};
    // Spawns at 0, 3 and 6 keep a new sniper clear of the bodies before it.
    float x = 0;
    for (const Case& c : cases) {
        EnemySniper* e = Spawn<EnemySniper>("Enemy/Enemy Sniper", {x, 0});
        x += 3;
        awpKills = kills = 0;
        // Twice the hit points makes the first blow fatal. The id -1 of the last case has no entry
        // in the table and must still count as an ordinary kill.
        const AttackData hit(hero, e->stats.hp * 2, 0, false, WeaponType::NormalGun, c.weaponId);
        e->TakeDamage(hit);
        e->TakeDamage(hit);  // a second round into the falling body
        EXPECT_EQ(kills, 1) << c.weaponId;
        EXPECT_EQ(awpKills, c.awp) << c.weaponId;
    }
}
