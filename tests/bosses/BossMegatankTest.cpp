/*
 * Runs the boss through its fight: the entrance, the rocket, the plasma or charge that follows,
 * and its death. Tests create the hero first, since the boss is aimed at him, then let simulated
 * time pass and read the boss's counters and flags together with the events that the fixture
 * records. Tests of a single phase skip the entrance by clearing isMovingToBase, run one frame,
 * and then post a rocket result or start the attack directly. The rocket is also flown by itself
 * to check what it reports.
 */
#include <gtest/gtest.h>

#include "BossFixture.h"
#include "bosses/BossMegatank.h"
#include "bosses/BossMegatankColliderWheel.h"
#include "bosses/RocketBossMegatank.h"
#include "data/SO_BossMegatankStats.h"
#include "data/StatAssetCache.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class BossMegatankTest : public BossFixture {
protected:
    // Uses one point both as the start and as the base, so the tank has no way to travel before it
    // is in place.
    BossMegatank* Tank(TestUnit* hero, Vector2 at = {6, -0.75f}) {
        BossMegatank* t = Boss<BossMegatank>("Boss/Boss Megatank", at, at, hero);
        EXPECT_NE(t, nullptr);
        return t;
    }
    // Takes a fraction from 0 to 1 and writes the health directly, so neither the damage path nor
    // its events run.
    static void SetHp(BaseUnit* u, float percent) { u->stats.hp = u->stats.maxHp * percent; }
    // Loads level 1, the level that the Boss helper uses by default, so expected values come from
    // the same asset as the tank's own.
    static std::shared_ptr<const SO_BossMegatankStats> Asset() {
        return SO_BaseUnitStats::LoadAs<SO_BossMegatankStats>(
            StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_BOSS_MEGATANK, {1}));
    }
};

TEST_F(BossMegatankTest, TheEntranceEndsAtTheBaseWithTheFightStartAndTheFirstRocket) {
    TestUnit* hero = Hero({-4, -0.5f});
    // Starts 6 units to the right of its base, which gives the entrance a distance to cover.
    BossMegatank* tank = Boss<BossMegatank>("Boss/Boss Megatank", {12, -0.75f}, {6, -0.75f}, hero);
    ASSERT_NE(tank, nullptr);
    EXPECT_TRUE(tank->isFinalBoss);
    EXPECT_FALSE(tank->isEffectMeleeWeapon);
    Seconds(2.5f);
    EXPECT_EQ(bossStarts, 0);
    // 3.2 s have passed in all by now. The fight must not have started at 2.5 s but must have by
    // here, which brackets the length of the entrance.
    Seconds(0.7f);
    EXPECT_EQ(bossStarts, 1);
    EXPECT_NEAR(tank->transform()->position().x, 6, 1e-3);
    EXPECT_EQ(tank->rockets(), 0);
    Seconds(2.0f);  // 1 s arming and the cannon's animation
    EXPECT_EQ(tank->rockets(), 1);
}

// What follows a rocket, by its result, the hero's distance and the health.
TEST_F(BossMegatankTest, TheRocketsResultAndTheHerosDistanceChooseThePlasmaOrTheCharge) {
    // The hero stands at x = 0, so heroDx is the distance itself. After a miss, 2 still counts as
    // close and gives the plasma, while 2.1 is far and gives the charge. After a hit the plasma
    // follows even at 6.
    struct Case {
        const char* what;
        EventID result;
        float heroDx, hp;
        bool plasma;
    } cases[] = {
        {"hit, far", EventID::RocketMegatankHitPlayer, 6, 1, true},
        {"miss, close", EventID::RocketMegatankMissPlayer, 2, 1, true},
        {"miss, far", EventID::RocketMegatankMissPlayer, 2.1f, 1, false},
        {"miss, far, rage", EventID::RocketMegatankMissPlayer, 6, 0.3f, false},
    };
    for (const Case& c : cases) {
        TestUnit* hero = Hero({0, -0.5f});
        BossMegatank* tank = Tank(hero, {c.heroDx, -0.75f});
        tank->isMovingToBase = false;  // already home
        SetHp(tank, c.hp);
        Frames(1);
        // Posted by hand with no rocket in the air, so only the boss's answer to the result is
        // tested.
        EventDispatcher::Instance()->PostEvent(c.result, nullptr);
        // Just past the 1 s of arming, early enough to see the attack that was chosen.
        Seconds(1.1f);
        EXPECT_TRUE(tank->isReadyAttack) << c.what;
        EXPECT_EQ(tank->flagPlasma, c.plasma) << c.what;
        EXPECT_FALSE(tank->flagCannon) << c.what;
        // Compares two truths: the preGore animation has to play when the charge was chosen and
        // must not play when the plasma was.
        EXPECT_EQ(tank->skeletonAnimation->CurrentAnimationName(0) == tank->preGore, !c.plasma) << c.what;
        // Each case needs the old tank gone, or it too would hear the next posted result. The
        // frame below lets the destruction take effect.
        engine::GameObject::Destroy(tank->gameObject());
        engine::GameObject::Destroy(hero->gameObject());
        Frames(1);
    }
}

TEST_F(BossMegatankTest, BelowHalfHealthAFarMissGivesThreeChargesThenThePlasma) {
    struct Case {
        float hp;
        int charges;
    } cases[] = {{1, 1}, {0.5f, 1}, {0.4f, 3}};
    // Exactly half health still gives a single charge; 0.4 gives three. The bound is strict here,
    // unlike that of the rage values in the next test.
    for (const Case& c : cases) {
        TestUnit* hero = Hero({-6, -0.5f});
        BossMegatank* tank = Tank(hero);
        tank->isMovingToBase = false;
        SetHp(tank, c.hp);
        Frames(1);
        EventDispatcher::Instance()->PostEvent(EventID::RocketMegatankMissPlayer, nullptr);
        int frames = 0;
        // The cap of 1200 frames makes a series that never reaches the plasma end in failed checks
        // instead of an endless loop.
        while (!tank->flagPlasma && frames++ < 60 * 20) {
            // The hero keeps his distance so each charge has to cross the arena.
            hero->transform()->SetPosition({tank->transform()->position().x > 0 ? -6.0f : 6.0f, -0.5f, 0});
            Frames(1);
        }
        EXPECT_EQ(tank->gores(), c.charges) << c.hp;
        EXPECT_EQ(tank->countGoreTime, 0) << "the count starts again for the next series";
        engine::GameObject::Destroy(tank->gameObject());
        engine::GameObject::Destroy(hero->gameObject());
        Frames(1);
    }
}

TEST_F(BossMegatankTest, RageValuesApplyFromHalfHealthDown) {
    TestUnit* hero = Hero({-4, -0.5f});
    BossMegatank* tank = Tank(hero);
    auto a = Asset();
    ASSERT_TRUE(a);
    struct Case {
        float hp;
        bool rage;
    } cases[] = {{1, false}, {0.51f, false}, {0.5f, true}, {0.1f, true}};
    for (const Case& c : cases) {
        // No frame runs between this and the reads below, so the getters have to work out the rage
        // from the current health at each call.
        SetHp(tank, c.hp);
        EXPECT_FLOAT_EQ(tank->PlasmaDamage(), c.rage ? a->RageGunDamage() : a->Damage()) << c.hp;
        EXPECT_FLOAT_EQ(tank->PlasmaSpeed(), c.rage ? a->RageBulletSpeed() : a->BulletSpeed()) << c.hp;
        // The asset holds attacks per second, and the interval is the inverse: 4 per second would
        // mean 0.25 s between shots.
        EXPECT_FLOAT_EQ(tank->PlasmaInterval(), 1 / (c.rage ? a->RageAttackTimeSecond() : a->AttackTimePerSecond()))
            << c.hp;
        EXPECT_FLOAT_EQ(tank->RocketDamage(), c.rage ? a->RageRocketDamage() : a->RocketDamage()) << c.hp;
        EXPECT_FLOAT_EQ(tank->GoreDamage(), c.rage ? a->RageGoreDamage() : a->GoreDamage()) << c.hp;
    }
}

TEST_F(BossMegatankTest, APlasmaPhaseFiresAtItsIntervalThenTheCannonComesBack) {
    TestUnit* hero = Hero({-2, -0.5f});
    BossMegatank* tank = Tank(hero, {2, -0.75f});
    tank->isMovingToBase = false;
    Frames(1);
    // Starts the phase directly, without a rocket result to choose it.
    tank->ActivePlasma();
    const float duration = Asset()->PlasmaDuration();
    const float interval = tank->PlasmaInterval();
    // One second of arming, the phase itself, and a margin of 0.1 s for its end to be noticed.
    Seconds(1 + duration + 0.1f);
    // The cast drops the unfinished interval: a duration of 3 s at 0.7 s per shot would give 1 + 4
    // = 5 shots.
    EXPECT_EQ(tank->plasmaShots(), 1 + static_cast<int>(duration / interval))
        << "first shot at once, then each interval";
    EXPECT_FALSE(tank->isReadyAttack) << "the phase is over";
    EXPECT_GT(hero->hitsTaken, 0) << "the shots fly at the hero on its left";
    Seconds(2);
    EXPECT_EQ(tank->rockets(), 1) << "the cannon comes back";
}

TEST_F(BossMegatankTest, ARocketThatEndsWithoutAContactStillReportsAMiss) {
    int misses = 0, hits = 0;
    EventDispatcher::Instance()->RegisterListener(EventID::RocketMegatankMissPlayer, [&](Component*) { ++misses; });
    EventDispatcher::Instance()->RegisterListener(EventID::RocketMegatankHitPlayer, [&](Component*) { ++hits; });
    TestUnit* hero = Hero({-4, -0.5f});
    BossMegatank* tank = Tank(hero);
    // Built from the template and not taken from the pool, so the single pooled rocket counted at
    // the end is this one, put there by its own deactivation.
    auto* go = Template::Instantiate("Bullet/RocketBossMegatank");
    ASSERT_NE(go, nullptr);
    auto* rocket = go->GetComponent<RocketBossMegatank>();
    auto* start = GameObject::Create("Start");
    start->transform()->SetPosition({40, 3, 0});  // far off screen
    rocket->Active(AttackData(tank, 10, 0, false, WeaponType::NormalGun, -1), start->transform(), hero->transform(),
                   {-0.5f, 0.866f});
    Frames(3);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(pools->poolRocketBossMegatank.Contains(rocket));
    // The rocket is already in the pool, so this second call has to change nothing: no new report
    // and no second entry.
    rocket->Deactive();
    EXPECT_EQ(misses, 1) << "one report per flight";
    EXPECT_EQ(pools->poolRocketBossMegatank.Count(), 1u) << "a pool never holds a rocket twice";
}

TEST_F(BossMegatankTest, ARocketLaunchedAtTheHeroLandsOnHimAndReportsAHit) {
    int hits = 0;
    EventDispatcher::Instance()->RegisterListener(EventID::RocketMegatankHitPlayer, [&](Component*) { ++hits; });
    TestUnit* hero = Hero({-3, -0.5f});
    BossMegatank* tank = Tank(hero, {5, -0.75f});
    auto* go = Template::Instantiate("Bullet/RocketBossMegatank");
    auto* rocket = go->GetComponent<RocketBossMegatank>();
    // Launch and landing are taken as level: the hero stands at the launch height.
    auto* start = GameObject::Create("Start");
    start->transform()->SetPosition({4, -0.5f, 0});
    // The direction has length 1 (0.25 + 0.75) and points 60 degrees upward to the left, so the
    // rocket climbs in an arc toward the hero 7 units away.
    rocket->Active(AttackData(tank, 10, 0, false, WeaponType::NormalGun, -1), start->transform(), hero->transform(),
                   {-0.5f, 0.866f});
    Seconds(3);
    EXPECT_EQ(hits, 1);
    // At least one, because the tank is active as well and may add hits of its own; the event
    // count above is the exact check.
    EXPECT_GE(hero->hitsTaken, 1);
}

TEST_F(BossMegatankTest, AChargeThroughTheHeroHitsHimOnce) {
    TestUnit* hero = Hero({-3, -0.5f});
    BossMegatank* tank = Tank(hero, {5, -0.75f});
    tank->isMovingToBase = false;
    Frames(1);
    // Starts the charge directly, so neither a rocket result nor the arming after it is involved.
    tank->ActiveGore();
    Seconds(3.5f);
    EXPECT_EQ(tank->gores(), 1);
    ASSERT_TRUE(tank->colWheel);
    // The wheel passes through the hero over several frames, yet one charge may count only one
    // hit.
    EXPECT_EQ(tank->colWheel->hits(), 1);
    // The wheel's collider has to be off after the charge, or touching the standing tank could
    // still hurt the hero.
    EXPECT_FALSE(tank->colWheel->gameObject()->activeSelf());
    EXPECT_NEAR(tank->transform()->position().x, -3, 0.05f) << "the charge ends where the hero stood";
}

TEST_F(BossMegatankTest, ItsDeathEndsTheStageOnceAndPutsItAway) {
    TestUnit* hero = Hero({-4, -0.5f});
    BossMegatank* tank = Tank(hero);
    Seconds(4);
    // Up to 100 shots of 500 allow for 50000 damage; Shoot stops by itself once the tank is dead.
    Shoot(tank, hero, 500, 100);
    ASSERT_TRUE(tank->isDead);
    Shoot(tank, hero, 500, 3);
    // Gives the death sequence time to finish, since the tank is put away only some time after its
    // health runs out.
    Seconds(5);
    EXPECT_EQ(finishes, 1);
    ASSERT_EQ(bossDeaths.size(), 1u);
    EXPECT_EQ(bossDeaths[0], StaticValue::ID_BOSS_MEGATANK);
    EXPECT_FALSE(tank->gameObject()->activeSelf());
    // Being inactive isn't enough: the controller must have dropped the tank as well, or it would
    // still be found as a unit in battle.
    EXPECT_EQ(controller->FindUnit(tank->gameObject()), nullptr);
    EXPECT_EQ(deaths.size(), 1u);
}

}  // namespace
