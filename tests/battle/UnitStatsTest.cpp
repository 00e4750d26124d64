/*
 * Checks how a unit's numbers are set, changed and read. The first tests drive a bare UnitStats,
 * filled by Init from an asset built out of in-memory JSON, so their expected values don't depend
 * on shipped files. The later ones take units from the battle fixture and write to their stats
 * directly, to reach states such as zero maximum health, before asking BaseUnit for a fraction, a
 * damage number or an attack record.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BattleFixture.h"
#include "battle/UnitStats.h"
#include "data/SO_BaseUnitStats.h"
#include "data/StatAssetCache.h"
#include "engine/core/Log.h"

namespace {
// Only health and speed vary. The fixed damage of 10 and the fixed 2 attacks per second are what
// the tests below expect back as 10 and as 0.5 s between attacks.
std::shared_ptr<const SO_BaseUnitStats> Asset(float hp, float speed) {
    Json j = {{"_hp", hp}, {"_moveSpeed", speed}, {"_damage", 10}, {"_attackTimePerSecond", 2}};
    return SO_BaseUnitStats::FromJson(j);
}
}  // namespace

TEST(UnitStats, AdjustFloorsEveryStatAndLeavesNoUpperBound) {
    struct Case {
        StatsType type;
        float start;
        float delta;
        float expected;
    } cases[] = {
        {StatsType::Hp, 20, -30, 0},   {StatsType::MoveSpeed, 3, -10, UnitStats::kMinMoveSpeed},
        {StatsType::Hp, 100, 50, 150},  // healing may pass maxHp
        {StatsType::Damage, 5, -5, 0}, {StatsType::CriticalRate, 1, -2, 0},
    };
    // SetStats puts the start value in place and AdjustStats adds the delta: 20 - 30 = -10 becomes
    // 0, 3 - 10 = -7 becomes kMinMoveSpeed, and 100 + 50 stays 150 although the asset gives 100.
    for (const auto& c : cases) {
        UnitStats s;
        s.Init(Asset(100, 3));
        s.SetStats(c.start, c.type);
        s.AdjustStats(c.delta, c.type);
        EXPECT_FLOAT_EQ(s.Get(c.type), c.expected) << static_cast<int>(c.type);
    }
}

TEST(UnitStats, SetChangesOnlyItsStatAndUnknownTypesChangeNothing) {
    UnitStats s;
    s.Init(Asset(100, 3));
    s.SetStats(7, StatsType::CriticalRate);
    EXPECT_FLOAT_EQ(s.criticalRate, 7);
    EXPECT_FLOAT_EQ(s.moveSpeed, 3);
    // One unknown value above the range goes to the setter and one below it to the adjuster; the
    // checks after them look for stats changed by mistake.
    s.SetStats(9, static_cast<StatsType>(42));
    s.AdjustStats(9, static_cast<StatsType>(-1));
    EXPECT_FLOAT_EQ(s.hp, 100);
    EXPECT_FLOAT_EQ(s.damage, 10);
    EXPECT_FLOAT_EQ(s.AttackRate(), 0.5f);
}

TEST(UnitStats, AMissingOrDeadAssetLeavesALivingHarmlessUnit) {
    engine::LogCapture log;
    // Health 0 would make the unit dead at spawn and its health fraction a
    // division by zero: such an asset is refused.
    std::string error;
    EXPECT_EQ(SO_BaseUnitStats::FromJson(Json{{"_hp", 0}}, &error), nullptr);
    EXPECT_NE(error.find("_hp"), std::string::npos);

    UnitStats s;
    s.Init(nullptr);
    EXPECT_GT(s.hp, 0);
    EXPECT_FLOAT_EQ(s.hp, s.maxHp);
    EXPECT_FLOAT_EQ(s.damage, 0);
    // With no attack rate the time between attacks is infinite, so an attack timer never runs out.
    // Together with zero damage this makes the unit harmless.
    EXPECT_TRUE(std::isinf(s.AttackRate()));
}

class BaseUnitTest : public BattleFixture {};

TEST_F(BaseUnitTest, HealthFractionIsClampedAndSafeWithoutHealth) {
    TestUnit* u = MakeUnit("U");
    u->stats.hp = u->stats.maxHp * 2;
    EXPECT_FLOAT_EQ(u->HpPercent(), 1);
    // Health is still positive here, so a plain division would give infinity and the clamp would
    // turn it into 1. The expected 0 needs its own case for a zero maximum.
    u->stats.maxHp = 0;
    EXPECT_FLOAT_EQ(u->HpPercent(), 0);
}

TEST_F(BaseUnitTest, APooledUnitComesBackAliveAtItsNewLevel) {
    TestUnit* u = MakeUnit("U");
    u->Active(1, 7, {0, 0});
    const float hp7 = u->stats.maxHp;
    u->TakeDamage(1e6f);
    // Set by hand so that the next Active has something to clear.
    u->isStun = u->isKnockBack = true;
    ASSERT_TRUE(u->isDead);
    u->Active(1, 3, {2, 1});
    EXPECT_FALSE(u->isDead || u->isStun || u->isKnockBack);
    // A lower maximum than at level 7 proves that the stats were loaded again for level 3 and not
    // just refilled.
    EXPECT_LT(u->stats.maxHp, hp7);
    EXPECT_FLOAT_EQ(u->stats.hp, u->stats.maxHp);
    EXPECT_FLOAT_EQ(u->transform()->position().x, 2);
}

TEST_F(BaseUnitTest, DamageNumbersShowTenthsTimesTen) {
    EXPECT_EQ(BaseUnit::PlainDamageNumberOf(2.25f), 22);  // 22.5 to the even neighbour
    // A kill blow far past any health shows the largest number, not garbage.
    EXPECT_EQ(BaseUnit::PlainDamageNumberOf(1e10f), 2000000000);
    AttackData hit(nullptr, 2.25f, 0, false, WeaponType::NormalGun, -1);
    // The shown number may differ from call to call, so fifty are drawn and each has to fall
    // between 19 and 26, around the plain 22.
    for (int i = 0; i < 50; ++i) {
        const int n = BaseUnit::DamageNumberOf(hit);
        EXPECT_GE(n, 19);
        EXPECT_LE(n, 26);
    }
}

TEST_F(BaseUnitTest, OutOfScreenIsStrictAtHalfAUnit) {
    TestUnit* u = MakeUnit("U");
    // The edge is 10 + 0.5 = 10.5, a value that float holds exactly, so this tests the comparison
    // itself: on the edge still counts as on screen.
    u->transform()->SetPosition({10.5f, 0, 0});
    EXPECT_FALSE(u->IsOutOfScreen(-10, 10, -5, 5));
    u->transform()->SetPosition({10.51f, 0, 0});
    EXPECT_TRUE(u->IsOutOfScreen(-10, 10, -5, 5));
    // With x at 0 the height alone decides: the lower edge is -5 - 0.5 = -5.5, and -5.6 is past
    // it.
    u->transform()->SetPosition({0, -5.6f, 0});
    EXPECT_TRUE(u->IsOutOfScreen(-10, 10, -5, 5));
}

TEST_F(BaseUnitTest, PlainAttackRecordNamesTheUnit) {
    TestUnit* u = MakeUnit("U");
    AttackData a = u->GetCurentAttackData();
    EXPECT_EQ(a.attacker.get(), u);
    EXPECT_FLOAT_EQ(a.damage, u->stats.damage);
    EXPECT_EQ(a.weapon, WeaponType::NormalGun);
    EXPECT_EQ(a.weaponId, -1);
    EXPECT_TRUE(a.debuffs.empty());
}
