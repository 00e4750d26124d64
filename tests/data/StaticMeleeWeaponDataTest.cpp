/*
 * Tests the melee weapon table with one knife and one stat asset: lookup, base stats, battle
 * power, and the Errors for an unknown id and for a level without an asset. A second test checks
 * the grade limits, which need no table.
 */
#include "data/StaticMeleeWeaponData.h"

#include <gtest/gtest.h>

#include "WeaponTestResources.h"
#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;
using G = WeaponStatsGrade;

TEST(StaticMeleeWeaponData, LookupBattlePowerAndTheirLogs) {
    WeaponTestResources res;
    auto table = jsonio::Parse<_StaticMeleeWeaponData>(R"({
        "600": {"id": 600, "weaponName": "KNIFE", "statsPath": "m/knife_lv{0}", "coinUnlock": 500}})");
    // Everything below dereferences the table, so a failed parse has to end the test here.
    ASSERT_TRUE(table);
    res.Write("m/knife_lv1", R"({"_damage": 30, "_attackTimePerSecond": 2, "_criticalRate": 10,
                                "_criticalDamageBonus": 50})");

    LogCapture quiet;
    EXPECT_EQ(table->GetData(600)->weaponName, "KNIFE");
    // E = 30 * 0.1 * 1.5 + 30 * 0.9 = 31.5; E * strikes per second.
    EXPECT_FLOAT_EQ(table->GetBattlePower(600, 1), 63);
    EXPECT_FLOAT_EQ(table->GetBaseStats(600, 1)->AttackTimePerSecond(), 2);
    EXPECT_TRUE(quiet.Entries().empty());

    // The two misses fail at different points: 601 has no record, while 600 has one but no asset
    // for level 2.
    struct Case {
        int id, level;
        const char* log;
    } cases[] = {
        {601, 1, "[GetStaticMeleeWeaponData] NULL: 601"},
        {600, 2, "[LoadStatAsset] Missing asset=m/knife_lv2"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(table->GetBattlePower(c.id, c.level), 0.0f) << c.log;
        // The second call logs the same error again, so the check passes whichever call wrote it.
        EXPECT_EQ(table->GetBaseStats(c.id, c.level), nullptr) << c.log;
        EXPECT_TRUE(log.Has(LogLevel::Error, c.log)) << c.log;
    }
}

// Each limit is tested on the value and just below it. Critical rate has its own scale here: 15 is
// grade A and 35 is S, while guns reach S at 15. Critical damage uses the same limits as guns,
// with 100 still S and only more than that SS.
TEST(StaticMeleeWeaponData, Grades) {
    using M = _StaticMeleeWeaponData;
    struct Case {
        WeaponStatsGrade (*grade)(float);
        float value;
        WeaponStatsGrade expected;
    } cases[] = {
        {M::GetGradeDamage, 29.9f, G::Grade_C},       {M::GetGradeDamage, 30, G::Grade_B},
        {M::GetGradeDamage, 50, G::Grade_A},          {M::GetGradeDamage, 70, G::Grade_S},
        {M::GetGradeDamage, 100, G::Grade_SS},        {M::GetGradeAttackSpeed, 0.24f, G::Grade_C},
        {M::GetGradeAttackSpeed, 0.25f, G::Grade_B},  {M::GetGradeAttackSpeed, 0.5f, G::Grade_A},
        {M::GetGradeAttackSpeed, 1, G::Grade_S},      {M::GetGradeAttackSpeed, 2, G::Grade_SS},
        {M::GetGradeCritRate, 4.9f, G::Grade_C},      {M::GetGradeCritRate, 5, G::Grade_B},
        {M::GetGradeCritRate, 15, G::Grade_A},        {M::GetGradeCritRate, 35, G::Grade_S},
        {M::GetGradeCritRate, 50, G::Grade_SS},       {M::GetGradeCritDamage, 49.9f, G::Grade_C},
        {M::GetGradeCritDamage, 50, G::Grade_B},      {M::GetGradeCritDamage, 60, G::Grade_A},
        {M::GetGradeCritDamage, 80, G::Grade_S},      {M::GetGradeCritDamage, 100, G::Grade_S},
        {M::GetGradeCritDamage, 100.5f, G::Grade_SS},
    };
    for (const auto& c : cases) EXPECT_EQ(c.grade(c.value), c.expected) << c.value;
}
