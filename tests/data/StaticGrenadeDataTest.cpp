/*
 * Covers the grenade table in two parts. The first writes per-level stat assets, parses a table
 * whose path templates point at them, and follows an id and level through record, asset and battle
 * power, with the Error logged at each point of failure. The second checks the grade limits, which
 * are static functions and need no table.
 */
#include "data/StaticGrenadeData.h"

#include <gtest/gtest.h>

#include "WeaponTestResources.h"
#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;
using G = WeaponStatsGrade;

TEST(StaticGrenadeData, LookupBattlePowerAndTheirLogs) {
    WeaponTestResources res;
    auto table = jsonio::Parse<_StaticGrenadeData>(R"({
        "500": {"id": 500, "grenadeName": "F1-NADE", "statsPath": "gr/base_lv{0}", "pricePerUnit": 200},
        "501": {"id": 501, "grenadeName": "TET", "statsPath": "gr/tet_lv{0}"}})");
    ASSERT_TRUE(table);
    res.Write("gr/base_lv1", R"({"_damage": 20, "_radius": 1.6, "_cooldown": 4})");
    // With half the hits critical at double damage, E = 20 * 0.5 * 2 + 20 * 0.5 = 30, and 30 / 2 s
    // gives the 15 expected below.
    res.Write("gr/base_lv2", R"({"_damage": 20, "_radius": 1.6, "_cooldown": 2, "_criticalRate": 50,
                                "_criticalDamageBonus": 100})");
    // The zero cooldown is deliberate: battle power divides by it, so it must be rejected with a
    // log and a result of 0.
    res.Write("gr/tet_lv1", R"({"_damage": 20, "_cooldown": 0})");

    LogCapture quiet;
    EXPECT_EQ(table->GetData(500)->pricePerUnit, 200);
    EXPECT_FLOAT_EQ(table->GetBattlePower(500, 1), 5);   // E / cooldown
    EXPECT_FLOAT_EQ(table->GetBattlePower(500, 2), 15);  // E = 30
    EXPECT_FLOAT_EQ(table->GetBaseStats(500, 1)->Radius(), 1.6f);
    // This must come before the failing lookups, because it proves that the good ones logged
    // nothing.
    EXPECT_TRUE(quiet.Entries().empty());

    struct Case {
        int id, level;
        const char* log;
    } cases[] = {
        {502, 1, "[GetStaticGrenadeData] NULL: 502"},
        {500, 3, "[LoadStatAsset] Missing asset=gr/base_lv3"},
        {501, 1, "[GetBattlePower] Invalid _cooldown=0 id=501, level=1"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(table->GetBattlePower(c.id, c.level), 0.0f) << c.log;
        EXPECT_TRUE(log.Has(LogLevel::Error, c.log)) << c.log;
    }
    LogCapture log;
    EXPECT_EQ(table->GetData(-500), nullptr);
    EXPECT_EQ(table->GetBaseStats(-500, 1), nullptr);
    // One error for each of the two calls: GetBaseStats reports the unknown id once and adds no
    // asset error.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetStaticGrenadeData] NULL: -500"));
}

TEST(StaticGrenadeData, Grades) {
    // Values sit on and just beside each limit. A limit belongs to the better grade: damage 14.9
    // is C and 15 is already B.
    struct Case {
        WeaponStatsGrade (*grade)(float);
        float value;
        WeaponStatsGrade expected;
    } cases[] = {
        {_StaticGrenadeData::GetGradeDamage, 14.9f, G::Grade_C},
        {_StaticGrenadeData::GetGradeDamage, 15, G::Grade_B},
        {_StaticGrenadeData::GetGradeDamage, 25, G::Grade_A},
        {_StaticGrenadeData::GetGradeDamage, 50, G::Grade_S},
        {_StaticGrenadeData::GetGradeDamage, 100, G::Grade_SS},
        {_StaticGrenadeData::GetGradeRadius, 0.99f, G::Grade_C},
        {_StaticGrenadeData::GetGradeRadius, 1, G::Grade_B},
        {_StaticGrenadeData::GetGradeRadius, 2, G::Grade_A},
        {_StaticGrenadeData::GetGradeRadius, 2.5f, G::Grade_S},
        {_StaticGrenadeData::GetGradeRadius, 3, G::Grade_SS},
        // The cool-down runs downwards: shorter is better.
        {_StaticGrenadeData::GetGradeCooldown, 4.01f, G::Grade_C},
        {_StaticGrenadeData::GetGradeCooldown, 4, G::Grade_B},
        {_StaticGrenadeData::GetGradeCooldown, 3.01f, G::Grade_B},
        {_StaticGrenadeData::GetGradeCooldown, 3, G::Grade_A},
        {_StaticGrenadeData::GetGradeCooldown, 1.5f, G::Grade_S},
        {_StaticGrenadeData::GetGradeCooldown, 0.51f, G::Grade_S},
        {_StaticGrenadeData::GetGradeCooldown, 0.5f, G::Grade_SS},
        {_StaticGrenadeData::GetGradeCooldown, 0, G::Grade_SS},
    };
    for (const auto& c : cases) EXPECT_EQ(c.grade(c.value), c.expected) << c.value;
}
