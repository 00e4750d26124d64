/*
 * Checks the flame soldier's burn and slow: damage by ticks, a single slow while the hero is in
 * reach, and its removal however the contact ends. The tests spawn a soldier, place a hero who
 * records his modifiers and hits, and let time run. Expected values are loaded from the stats
 * asset of the same level, so changed balance data does not break them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SoldierFixture.h"
#include "core/EventDispatcher.h"
#include "data/SO_EnemyFireStats.h"
#include "data/StatAssetCache.h"
#include "enemies/EnemyFire.h"
#include "enemies/Fire.h"

using namespace engine;

namespace {
class EnemyFireTest : public SoldierFixture {
protected:
    static std::shared_ptr<const SO_EnemyFireStats> Asset(int level) {
        return SO_BaseUnitStats::LoadAs<SO_EnemyFireStats>(StatAssetCache::FormatPath(EnemyFire::kStatsPath, {level}));
    }
};
}  // namespace

TEST_F(EnemyFireTest, RunsInWithTheFlameOnBurningAtItsTickAndSlowingTheHeroOnceOnEitherSide) {
    struct Case {
        const char* what;
        float heroDx;
    } cases[] = {{"hero on the right", 5}, {"hero on the left", -5}};
    float x0 = -20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LookAt(x0);
        EnemyFire* e = Spawn<EnemyFire>("Enemy/Enemy Fire", {x0, 0}, 3, true);
        ASSERT_NE(e, nullptr);
        SlowedHero* hero = SlowHero({x0 + c.heroDx, 0});
        Seconds(0.3f);
        ASSERT_EQ(e->target.get(), hero);
        Fire* flame = e->fire.get();
        ASSERT_TRUE(flame->isActive);
        Seconds(4);
        EXPECT_LT(std::fabs(X(hero) - X(e)), std::fabs(c.heroDx)) << "it closed in";
        ASSERT_EQ(hero->modifiers.size(), 1u) << "one slow however long he stands in it";
        const auto asset = Asset(3);
        // The asset holds a percentage and the modifier a negative fraction: 30 percent becomes
        // -0.3.
        EXPECT_EQ(hero->modifiers[0],
                  ModifierData(StatsType::MoveSpeed, ModifierType::AddPercentBase, -asset->SlowPercent() / 100));
        EXPECT_FLOAT_EQ(hero->lastDamageTaken, asset->Damage()) << "a tick burns by the level's asset";
        // Hits are counted over a fresh 3 s window, which leaves the run-in out of the tick rate.
        const int hits = hero->hitsTaken;
        Seconds(3);
        const int ticks = hero->hitsTaken - hits;
        const float tick = asset->TimeApplyDamage();
        // A tick can come up to a frame late. With a 0.5 s tick, 3 / 0.5 allows at most 7, and 3 /
        // 0.517 cut to 5 asks for at least 4.
        EXPECT_LE(ticks, static_cast<int>(3 / tick) + 1);
        EXPECT_GE(ticks, static_cast<int>(3 / (tick + 1.0f / 60)) - 1) << "ticks run on whole frames";

        // Out of reach: the flame goes off and its slow with it.
        hero->transform()->SetPosition({x0 + c.heroDx * 8, 0, 0});
        Seconds(0.3f);
        EXPECT_FALSE(flame->isActive);
        EXPECT_TRUE(hero->modifiers.empty());
        e->Deactive();
        Frames(2);
        x0 += 20;
    }
}

TEST_F(EnemyFireTest, TheSlowIsLiftedWhenTheSoldierDiesIsPutAwayOrTheHeroDies) {
    enum End { Killed, PutAway, HeroDies };
    for (End end : {Killed, PutAway, HeroDies}) {
        SCOPED_TRACE(static_cast<int>(end));
        EnemyFire* e = Spawn<EnemyFire>("Enemy/Enemy Fire", {0, 0});
        SlowedHero* hero = SlowHero({1.5f, 0});
        Seconds(0.5f);
        // The slow must be on first, or finding none afterwards would prove nothing.
        ASSERT_EQ(hero->modifiers.size(), 1u);
        switch (end) {
            case Killed: e->TakeDamage(e->stats.hp + 1); break;
            case PutAway: e->Deactive(); break;
            // Only the event is posted; the hero stays in place, so the flame has to go out
            // because of the event and not the distance.
            case HeroDies: EventDispatcher::Instance()->PostEvent(EventID::PlayerDie, hero); break;
        }
        Frames(1);
        EXPECT_TRUE(hero->modifiers.empty()) << "no slow outlives the flame";
        EXPECT_FALSE(e->fire->isActive);
        const int hits = hero->hitsTaken;
        Seconds(1);
        EXPECT_EQ(hero->hitsTaken, hits) << "and nothing burns after";
        hero->transform()->SetPosition({100, 0, 0});
        // Taken out of the controller before he is destroyed, so the next round starts with its
        // own hero alone.
        controller->RemoveUnit(hero->gameObject());
        GameObject::Destroy(hero->gameObject());
        Seconds(1.5f);  // a dying soldier's animation ends
        // The put-away case, and a dead soldier whose animation has ended, may be inactive
        // already.
        if (e->gameObject()->activeSelf()) e->Deactive();
    }
}

TEST_F(EnemyFireTest, AReusedSoldierBurnsByTheLevelOfItsNewLife) {
    EnemyFire* e = Spawn<EnemyFire>("Enemy/Enemy Fire", {0, 0}, 1);
    SlowedHero* hero = SlowHero({1.5f, 0});
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(hero->lastDamageTaken, Asset(1)->Damage());
    e->Deactive();
    Frames(2);
    EnemyFire* again = Spawn<EnemyFire>("Enemy/Enemy Fire", {0, 0}, 9);
    // The same pointer shows that the soldier was reused, which is what this test is about.
    ASSERT_EQ(again, e);
    // If both levels burned alike, damage left from the first life would go unnoticed.
    ASSERT_NE(Asset(9)->Damage(), Asset(1)->Damage());
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(hero->lastDamageTaken, Asset(9)->Damage());
    // Still one slow: the first life's was lifted when the soldier was put away.
    EXPECT_EQ(hero->modifiers.size(), 1u);
}
