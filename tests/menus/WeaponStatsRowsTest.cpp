/*
 * Checks the text rows that WeaponStatsRows builds for a gun, grenade or melee weapon. Two plain
 * tests cover number formatting and the limits on the shown level; the others share a fixture that
 * parses three small tables and writes the stat assets their statsPath patterns lead to. Each
 * lookup takes a table, an id and an owned level, and returns an info with row texts and layout
 * flags. The texts expected below follow from the raw numbers in SetUp, so a change there must be
 * carried into the tests. An id without a record or without assets must give an info that is not
 * valid.
 */
#include "menus/WeaponStatsRows.h"

#include <gtest/gtest.h>

#include "data/StaticGrenadeData.h"
#include "data/StaticGunData.h"
#include "data/StaticMeleeWeaponData.h"
#include "data/WeaponTestResources.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

using engine::LogCapture;
using engine::LogLevel;

// Scaled multiplies before it rounds: 0.25 * 10 is 2.5 and gives 2, while 0.35 * 10 is 3.5 and
// gives 4. Percent drops a fraction that is zero, but Seconds keeps two decimals.
TEST(WeaponStatsRows, NumberFormats) {
    struct Case {
        std::string shown, expected;
    } cases[] = {
        {WeaponStatsRows::Scaled(12.125f, 100), "1212"},  // a half goes to the even neighbour
        {WeaponStatsRows::Scaled(12.135f, 100), "1214"}, {WeaponStatsRows::Scaled(0.25f, 10), "2"},
        {WeaponStatsRows::Scaled(0.35f, 10), "4"},       {WeaponStatsRows::Percent(50.0f + 100.0f), "150%"},
        {WeaponStatsRows::Percent(7.5f), "7.5%"},        {WeaponStatsRows::Percent(0.0f), "0%"},
        {WeaponStatsRows::Seconds(1.5f), "1.50s"},       {WeaponStatsRows::Seconds(12.0f), "12.00s"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

// The second argument is the number of levels in the table. The result stays within 1 and that
// number, and an empty table still gives 1, so the lower limit wins.
TEST(WeaponStatsRows, ShownLevelIsHeldToTheTable) {
    EXPECT_EQ(WeaponStatsRows::ShownLevel(0, 5), 1);  // locked weapons show level 1
    EXPECT_EQ(WeaponStatsRows::ShownLevel(3, 5), 3);
    EXPECT_EQ(WeaponStatsRows::ShownLevel(9, 5), 5);  // a saved level past the table
    EXPECT_EQ(WeaponStatsRows::ShownLevel(2, 0), 1);
}

namespace {

// Each table's upgradeInfo length sets its top level: three for gun 0, two for grenade 500, one
// for melee 600. The {0} in statsPath stands for the level, so gun 0 at level 2 reads
// "gun/g0_lv2".
class WeaponStatsRowsWithAssets : public ::testing::Test {
protected:
    void SetUp() override {
        auto gunTable = jsonio::Parse<_StaticGunData>(R"({
            "0": {"id": 0, "statsPath": "gun/g0_lv{0}", "upgradeInfo": [0, 100, 200]},
            "1": {"id": 1, "statsPath": "gun/g1_lv{0}", "upgradeInfo": [0, 100]}})");
        ASSERT_TRUE(gunTable);
        guns = *gunTable;
        auto grenadeTable = jsonio::Parse<_StaticGrenadeData>(
            R"({"500": {"id": 500, "statsPath": "grenade/n_lv{0}", "upgradeInfo": [0, 50]}})");
        ASSERT_TRUE(grenadeTable);
        grenades = *grenadeTable;
        auto meleeTable = jsonio::Parse<_StaticMeleeWeaponData>(
            R"({"600": {"id": 600, "statsPath": "melee/k_lv{0}", "upgradeInfo": [0]}})");
        ASSERT_TRUE(meleeTable);
        melee = *meleeTable;
        // Damage is 2, 4 and 6 by level and is shown times ten, which gives the "20", "40" and
        // "60" expected below. The other stats stay the same at every level.
        for (int lv = 1; lv <= 3; ++lv)
            res.WriteJson("gun/g0_lv" + std::to_string(lv), {{"_damage", 2.0 * lv},
                                                             {"_attackTimePerSecond", 4},
                                                             {"_criticalRate", 7.5},
                                                             {"_criticalDamageBonus", 50}});
        res.WriteJson("grenade/n_lv1", {{"_damage", 10}, {"_radius", 1.2}, {"_cooldown", 1.5}});
        res.WriteJson("grenade/n_lv2", {{"_damage", 12}, {"_radius", 1.5}, {"_cooldown", 1.25}});
        // No _criticalDamageBonus is written here, so the knife's last row must fall back to the
        // plain "100%".
        res.WriteJson("melee/k_lv1", {{"_damage", 3}, {"_attackTimePerSecond", 2.5}, {"_criticalRate", 20}});
        // gun 1 has no stat assets at all
    }

    WeaponTestResources res;
    _StaticGunData guns;
    _StaticGrenadeData grenades;
    _StaticMeleeWeaponData melee;
};

}  // namespace

TEST_F(WeaponStatsRowsWithAssets, GunRowsByLevel) {
    struct Case {
        int owned, shown;
        const char* damage;
        bool atMax;
    } cases[] = {
        {0, 1, "20", false},  // locked: level-1 stats
        {2, 2, "40", false},
        {3, 3, "60", true},  // top level: the same number, in the max colour
    };
    for (const auto& c : cases) {
        const auto info = WeaponStatsRows::ForGun(guns, 0, c.owned);
        ASSERT_TRUE(info.valid) << c.owned;
        EXPECT_EQ(info.shownLevel, c.shown);
        EXPECT_EQ(info.rows[0].current, c.damage);
        // The highest value comes from the table's top level, whatever level is owned: 6 * 10 is
        // "60" in all three cases.
        EXPECT_EQ(info.rows[0].highest, "60");
        EXPECT_EQ(info.rows[0].currentAtMax, c.atMax);
        // Power is taken at the shown level, not the owned one, so a locked gun is compared with
        // level 1.
        EXPECT_EQ(info.battlePower, std::to_string(engine::Mathf::RoundToInt(guns.GetBattlePower(0, c.shown) * 100)));
    }
    const auto info = WeaponStatsRows::ForGun(guns, 0, 1);
    EXPECT_TRUE(info.showAmmo);
    EXPECT_FALSE(info.showBuyGrenade);
    // The rate is shown times 100, so 4 becomes "400". The crit damage row adds its bonus to a
    // base of 100, so 50 becomes "150%".
    EXPECT_EQ(info.rows[1].current, "400");
    EXPECT_EQ(info.rows[2].current, "7.5%");
    EXPECT_EQ(info.rows[3].current, "150%");
    EXPECT_EQ(info.rows[3].nameTerm, WeaponStatsRows::kTermCritDamage);
    for (int r = 1; r < 4; ++r) {
        EXPECT_TRUE(info.rows[r].shown);
        EXPECT_FALSE(info.rows[r].crossShown) << r;  // only damage is compared
        EXPECT_EQ(info.rows[r].highest, "") << r;
    }
    // The grade is worked out from the raw rate, not from the "7.5%" text.
    EXPECT_EQ(info.rows[2].grade, static_cast<int>(_StaticGunData::GetGradeCritRate(7.5f)));
}

TEST_F(WeaponStatsRowsWithAssets, GrenadeAndMeleeLayouts) {
    const auto grenade = WeaponStatsRows::ForGrenade(grenades, 500, 1);
    ASSERT_TRUE(grenade.valid);
    EXPECT_TRUE(grenade.showBuyGrenade);
    EXPECT_FALSE(grenade.showAmmo);
    EXPECT_EQ(grenade.rows[0].current, "100");
    EXPECT_EQ(grenade.rows[1].current, "120");
    EXPECT_EQ(grenade.rows[1].highest, "150");
    EXPECT_EQ(grenade.rows[2].current, "1.50s");
    // Highest means the value at the top level, not the largest number: the cooldown falls from
    // 1.50s to 1.25s.
    EXPECT_EQ(grenade.rows[2].highest, "1.25s");
    EXPECT_EQ(grenade.rows[2].nameTerm, WeaponStatsRows::kTermCritRate);
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(grenade.rows[r].crossShown) << r;
    EXPECT_FALSE(grenade.rows[3].shown);
    EXPECT_EQ(grenade.rows[3].nameTerm, "");

    const auto knife = WeaponStatsRows::ForMeleeWeapon(melee, 600, 1);  // one level: already the top
    ASSERT_TRUE(knife.valid);
    EXPECT_FALSE(knife.showAmmo);
    EXPECT_FALSE(knife.showBuyGrenade);
    EXPECT_TRUE(knife.rows[0].currentAtMax);
    EXPECT_EQ(knife.rows[1].current, "250");
    EXPECT_EQ(knife.rows[3].current, "100%");
    EXPECT_EQ(knife.rows[2].grade, static_cast<int>(_StaticMeleeWeaponData::GetGradeCritRate(20)));
}

TEST_F(WeaponStatsRowsWithAssets, MissingRecordOrAssetShowsNothingAndLogs) {
    {
        // The inner block ends this capture before the next one starts, so each check reads only
        // the messages of its own calls.
        LogCapture log;
        EXPECT_FALSE(WeaponStatsRows::ForGun(guns, 1, 1).valid);
        EXPECT_TRUE(log.Has(LogLevel::Error, "[UpdateWeaponInformation] No gun stats for id=1, level=1"));
    }
    LogCapture log;
    // Gun 1 above has a record but no assets; these ids have no record at all. Both paths must end
    // in an info that is not valid, and the log text tells them apart.
    EXPECT_FALSE(WeaponStatsRows::ForGun(guns, 42, 1).valid);
    EXPECT_FALSE(WeaponStatsRows::ForGrenade(grenades, 7, 1).valid);
    EXPECT_FALSE(WeaponStatsRows::ForMeleeWeapon(melee, 7, 0).valid);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetStaticGunData] NULL: 42"));
}
