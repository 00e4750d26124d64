/*
 * Tests the gun table against stat assets written for each test. The fixture builds nine guns that
 * between them use every battle-power formula, and gives some of them a second level with changed
 * or broken stats. The tests then follow an id and level through record, asset and formula, and
 * check the value or the neutral 0 with its Error. The plain tests at the end need no assets: they
 * cover grade limits, shop order and JSON reading.
 */
#include "data/StaticGunData.h"

#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "WeaponTestResources.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

using engine::LogCapture;
using engine::LogLevel;
using G = WeaponStatsGrade;

namespace {

// Builds one gun record as JSON. The three upgradeInfo entries are the same for each gun, and
// fields left out here take their defaults when parsed.
Json Gun(int id, bool special, int index, const std::string& stats) {
    return Json{{"id", id},
                {"index", index},
                {"isSpecialGun", special},
                {"gunName", "G" + std::to_string(id)},
                {"statsPath", stats},
                {"upgradeInfo", {0, 100, 200}}};
}

// Guns of every battle-power formula, with their assets by level.
class StaticGunDataWithAssets : public ::testing::Test {
protected:
    // The table goes through JSON text and the parser, as real data would, before the assets its
    // path templates name are written. ASSERT_TRUE stops here if parsing fails, so the dereference
    // after it is valid.
    void SetUp() override {
        Json table = Json::object();
        // Ids from 100 up become special guns, and the index is the id modulo 100. Id 103 gives a
        // special gun with index 3 and the path "gun/g103_lv{0}".
        for (int id : {0, 1, 100, 101, 103, 105, 106, 107, 108})
            table[std::to_string(id)] = Gun(id, id >= 100, id % 100, "gun/g" + std::to_string(id) + "_lv{0}");
        auto parsed = jsonio::Parse<_StaticGunData>(table.dump());
        ASSERT_TRUE(parsed);
        guns = *parsed;

        Asset("g0_lv1",
              {{"_damage", 4}, {"_criticalRate", 10}, {"_criticalDamageBonus", 50}, {"_attackTimePerSecond", 8}});
        // 12.125 has an exact binary form, so the rounding test can start from an exact half:
        // 12.125 * 100 = 1212.5.
        Asset("g1_lv1", {{"_damage", 12.125}, {"_attackTimePerSecond", 1}});
        Asset("g1_lv2", {{"_damage", 12.135}, {"_attackTimePerSecond", 1}});
        Asset("g100_lv1", {{"_damage", 10}, {"_attackTimePerSecond", 2}});
        Asset("g100_lv2",
              {{"_damage", 10}, {"_attackTimePerSecond", 2}, {"_criticalRate", 50}, {"_criticalDamageBonus", 100}});
        Asset("g101_lv1", {{"assetType", "SO_GunRocketChaserStats"},
                           {"_damage", 10},
                           {"_attackTimePerSecond", 2},
                           {"_radiusDealDamage", 1.5}});
        Asset("g103_lv1", {{"assetType", "SO_GunLaserStats"},
                           {"_damage", 10},
                           {"_attackTimePerSecond", 3},
                           {"_timeApplyDamage", 0.1}});
        // A laser gun whose second level is a plain SO_GunStats asset, used to provoke the
        // wrong-kind error.
        Asset("g103_lv2", {{"assetType", "SO_GunStats"}, {"_damage", 10}, {"_attackTimePerSecond", 3}});
        Asset("g105_lv1", {{"assetType", "SO_GunFireBallStats"},
                           {"_damage", 10},
                           {"_attackTimePerSecond", 2},
                           {"_bulletSpeed", 4},
                           {"_timeApplyDamage", 0.25},
                           {"_distance", 8}});
        // Bullet speed 0 would be a divisor in this gun's formula, so this level must yield 0 and
        // a log.
        Asset("g105_lv2", {{"assetType", "SO_GunFireBallStats"},
                           {"_damage", 10},
                           {"_attackTimePerSecond", 2},
                           {"_bulletSpeed", 0},
                           {"_timeApplyDamage", 0.25}});
        Asset(
            "g106_lv1",
            {{"assetType", "SO_GunTeslaStats"}, {"_damage", 10}, {"_timeApplyDamage", 0.5}, {"_numberEnemyChain", 3}});
        Asset("g107_lv1", {{"assetType", "SO_GunKamePowerStats"},
                           {"_damage", 10},
                           {"_attackTimePerSecond", 2},
                           {"_chargeTime", 1.5}});
        Asset(
            "g107_lv2",
            {{"assetType", "SO_GunKamePowerStats"}, {"_damage", 10}, {"_attackTimePerSecond", 2}, {"_chargeTime", 0}});
        Asset("g108_lv1", {{"assetType", "SO_GunFlameStats"}, {"_damage", 8}, {"_timeApplyDamage", 0.2}});
        // A negative tick, unlike zero, would still divide, but into a negative power. It has to
        // be refused as well.
        Asset("g108_lv2", {{"assetType", "SO_GunFlameStats"}, {"_damage", 8}, {"_timeApplyDamage", -0.1}});
    }
    // Names are given without the folder. "g0_lv1" is written as "gun/g0_lv1", which is what
    // "gun/g0_lv{0}" becomes for level 1.
    void Asset(const std::string& name, const Json& fields) const { res.WriteJson("gun/" + name, fields); }

    WeaponTestResources res;
    _StaticGunData guns;
};

}  // namespace

TEST_F(StaticGunDataWithAssets, LookupsAndTheirLogs) {
    {
        LogCapture log;
        const auto* uzi = guns.GetData(0);
        ASSERT_NE(uzi, nullptr);
        EXPECT_EQ(uzi->gunName, "G0");
        EXPECT_EQ(guns.GetData(107)->statsPath, "gun/g107_lv{0}");
        EXPECT_TRUE(log.Entries().empty());
    }
    // 2 and 109 lie directly after ids that exist, and 42 falls in the gap between normal and
    // special guns.
    for (int id : {42, -1, 2, 109}) {
        LogCapture log;
        EXPECT_EQ(guns.GetData(id), nullptr) << id;
        EXPECT_TRUE(log.Has(LogLevel::Error, "[GetStaticGunData] NULL: " + std::to_string(id))) << id;
    }
}

// E is the mean damage of a hit with criticals counted in, A is _attackTimePerSecond and tick is
// _timeApplyDamage. For gun 105 that gives 2 * 10 * (2 / 4) / 0.25 = 40, and for gun 107 it gives
// 0.75 * 10 * 2 / 1.5 = 10. The fire rate is 1 / tick for guns 103, 106 and 108, and A for the
// others, including 105 although it has a tick.
TEST_F(StaticGunDataWithAssets, BattlePowerAndFireRateByGunKind) {
    struct Case {
        int id, level;
        float power, fireRate;
    } cases[] = {
        {0, 1, 33.6f, 8},   // E = 4 * 0.1 * 1.5 + 4 * 0.9 = 4.2; E * A
        {100, 1, 60, 2},    // 3 * E * A
        {100, 2, 90, 2},    // E = 15 with half the hits doubled
        {101, 1, 24, 2},    // 1.2 * E * A
        {103, 1, 100, 10},  // E / tick; fire rate 1 / tick whatever A says
        {105, 1, 40, 2},    // A * E * (2 / speed) / tick
        {106, 1, 26, 2},    // 1.3 * E / tick
        {107, 1, 10, 2},    // 0.75 * E * A / charge
        {108, 1, 40, 5},    // E / tick
    };
    LogCapture log;
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(guns.GetBattlePower(c.id, c.level), c.power) << c.id << " lv" << c.level;
        EXPECT_FLOAT_EQ(guns.GetFireRate(c.id, c.level), c.fireRate) << c.id << " lv" << c.level;
    }
    // One capture spans all cases, so a single stray message from any formula fails the test.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StaticGunDataWithAssets, BattlePowerIsExactSoTheScreenRoundsHalvesToEven) {
    // The weapon screen shows the battle power x 100 rounded, halves to even.
    EXPECT_EQ(guns.GetBattlePower(1, 1), 12.125f);
    // 1212.5 goes down to the even 1212, where rounding halves up would give 1213. At level 2 the
    // product is 1213.5, which goes up to the even 1214.
    EXPECT_EQ(engine::Mathf::RoundToInt(guns.GetBattlePower(1, 1) * 100.0f), 1212);
    EXPECT_EQ(engine::Mathf::RoundToInt(guns.GetBattlePower(1, 2) * 100.0f), 1214);
}

TEST_F(StaticGunDataWithAssets, BadStatsGiveZeroWithALogNamingTheGun) {
    // Both methods end their message with this text and differ only in the prefix, which names the
    // caller.
    const auto wrongKind = "Wrong stats kind SO_GunStats, expected SO_GunLaserStats id=103, level=2";
    struct Call {
        std::function<float()> call;
        std::string log;
    };
    // The calls are stored as lambdas and run inside the loop. Called while this array was being
    // built, they would log before the loop's capture existed.
    const Call calls[] = {
        {[&] { return guns.GetBattlePower(103, 2); }, std::string("[GetBattlePower] ") + wrongKind},
        {[&] { return guns.GetFireRate(103, 2); }, std::string("[GetFireRate] ") + wrongKind},
        {[&] { return guns.GetBattlePower(105, 2); }, "[GetBattlePower] Invalid _bulletSpeed=0 id=105, level=2"},
        {[&] { return guns.GetBattlePower(107, 2); }, "[GetBattlePower] Invalid _chargeTime=0 id=107, level=2"},
        {[&] { return guns.GetBattlePower(108, 2); }, "[GetBattlePower] Invalid _timeApplyDamage=-0.1 id=108, level=2"},
        {[&] { return guns.GetFireRate(108, 2); }, "[GetFireRate] Invalid _timeApplyDamage=-0.1 id=108, level=2"},
        // An id outside the table or a level without an asset: the caller's
        // contract is broken, the answer is still neutral.
        {[&] { return guns.GetBattlePower(42, 1); }, "[GetStaticGunData] NULL: 42"},
        {[&] { return guns.GetFireRate(42, 1); }, "[GetStaticGunData] NULL: 42"},
        {[&] { return guns.GetBattlePower(0, 9); }, "[LoadStatAsset] Missing asset=gun/g0_lv9"},
        {[&] { return guns.GetFireRate(0, 0); }, "[LoadStatAsset] Missing asset=gun/g0_lv0"},
    };
    for (const auto& c : calls) {
        LogCapture log;
        EXPECT_EQ(c.call(), 0.0f) << c.log;
        // On failure the first captured message is printed. The check for an empty list comes
        // first because Entries()[0] needs an entry.
        EXPECT_TRUE(log.Has(LogLevel::Error, c.log)) << (log.Entries().empty() ? "no log" : log.Entries()[0].text);
    }
}

TEST_F(StaticGunDataWithAssets, BaseStatsByIdAndLevel) {
    auto laser = guns.GetBaseStats(103, 1);
    ASSERT_TRUE(laser);
    EXPECT_STREQ(laser->AssetType(), "SO_GunLaserStats");
    // Asking twice gives the same object, so the asset is shared between callers and not loaded
    // anew for each one.
    EXPECT_EQ(guns.GetBaseStats(103, 1).get(), laser.get());
    EXPECT_FLOAT_EQ(guns.GetBaseStats(100, 2)->CriticalRate(), 50);

    LogCapture log;
    EXPECT_EQ(guns.GetBaseStats(7, 1), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetStaticGunData] NULL: 7"));
}

// The limits are inclusive except the top one for critical damage, where 100 is still S and only
// more than 100 is SS. A negative value and NaN both end in the lowest grade, C; NaN compares
// false with every limit.
TEST(StaticGunData, Grades) {
    struct Case {
        WeaponStatsGrade (*grade)(float);
        float value;
        WeaponStatsGrade expected;
    } cases[] = {
        {_StaticGunData::GetGradeDamage, 3.4f, G::Grade_C},
        {_StaticGunData::GetGradeDamage, 3.5f, G::Grade_B},
        {_StaticGunData::GetGradeDamage, 9.99f, G::Grade_B},
        {_StaticGunData::GetGradeDamage, 10, G::Grade_A},
        {_StaticGunData::GetGradeDamage, 25, G::Grade_S},
        {_StaticGunData::GetGradeDamage, 39.9f, G::Grade_S},
        {_StaticGunData::GetGradeDamage, 40, G::Grade_SS},
        {_StaticGunData::GetGradeFireRate, 0.99f, G::Grade_C},
        {_StaticGunData::GetGradeFireRate, 1, G::Grade_B},
        {_StaticGunData::GetGradeFireRate, 2.2f, G::Grade_A},
        {_StaticGunData::GetGradeFireRate, 5, G::Grade_S},
        {_StaticGunData::GetGradeFireRate, 6.49f, G::Grade_S},
        {_StaticGunData::GetGradeFireRate, 6.5f, G::Grade_SS},
        {_StaticGunData::GetGradeCritRate, 4.9f, G::Grade_C},
        {_StaticGunData::GetGradeCritRate, 5, G::Grade_B},
        {_StaticGunData::GetGradeCritRate, 10, G::Grade_A},
        {_StaticGunData::GetGradeCritRate, 15, G::Grade_S},
        {_StaticGunData::GetGradeCritRate, 20, G::Grade_SS},
        {_StaticGunData::GetGradeCritDamage, 49.9f, G::Grade_C},
        {_StaticGunData::GetGradeCritDamage, 50, G::Grade_B},
        {_StaticGunData::GetGradeCritDamage, 60, G::Grade_A},
        {_StaticGunData::GetGradeCritDamage, 80, G::Grade_S},
        {_StaticGunData::GetGradeCritDamage, 100, G::Grade_S},
        {_StaticGunData::GetGradeCritDamage, 100.5f, G::Grade_SS},
        {_StaticGunData::GetGradeDamage, -5, G::Grade_C},
        {_StaticGunData::GetGradeDamage, std::numeric_limits<float>::quiet_NaN(), G::Grade_C},
    };
    for (const auto& c : cases) EXPECT_EQ(c.grade(c.value), c.expected) << c.value;
}

// The normal guns come out as 3 (index 0), then 5 and 7 (both index 2). The special ones follow as
// 102 (index -1), then 100 and 101 (both index 0). A negative index sorts first within its kind
// but doesn't move a special gun ahead of the normal ones.
TEST(StaticGunData, ShopOrderPutsNormalGunsFirstEachByIndex) {
    const char* text = R"({
        "100": {"id": 100, "isSpecialGun": true,  "index": 0},
        "5":   {"id": 5,   "isSpecialGun": false, "index": 2},
        "101": {"id": 101, "isSpecialGun": true,  "index": 0},
        "3":   {"id": 3,   "isSpecialGun": false, "index": 0},
        "7":   {"id": 7,   "isSpecialGun": false, "index": 2},
        "102": {"id": 102, "isSpecialGun": true,  "index": -1}
    })";
    auto guns = jsonio::Parse<_StaticGunData>(text);
    ASSERT_TRUE(guns);
    guns->SortByKindAndIndex();
    std::vector<int> order;
    for (const auto& [id, gun] : *guns) order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{3, 5, 7, 102, 100, 101}));
    // Sorting changes the iteration order only. A lookup must still find the record by its key.
    EXPECT_EQ(guns->GetData(7)->index, 2);  // lookups still by id
    auto dumped = Json::parse(jsonio::Dump(*guns));
    // With alphabetically sorted keys "100" would come first, so "3" shows that the shop order
    // survives writing and reading back.
    EXPECT_EQ(dumped.begin().key(), "3");
}

TEST(StaticGunData, RecordsReadByFieldNameWithDefaultsForMissingOnes) {
    auto guns = jsonio::Parse<_StaticGunData>(R"({"4": {"id": 4, "gunName": "SHOTGUN", "coinUnlock": 28000,
        "upgradeInfo": [0, 1500, 3000], "otherWayObtain": [3, 4]}})");
    ASSERT_TRUE(guns);
    const auto* g = guns->GetData(4);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->coinUnlock, 28000);
    EXPECT_EQ(g->gemUnlock, 0);
    EXPECT_FALSE(g->isSpecialGun);
    EXPECT_EQ(g->otherWayObtain, (std::vector<WayToObtain>{WayToObtain::BigSalePacks, WayToObtain::DailyQuest}));
    auto back = Json::parse(jsonio::Dump(*guns))["4"];
    // Enumeration values are written as the numbers they were read from, not as names.
    EXPECT_EQ(back["otherWayObtain"], Json::parse("[3, 4]"));
    EXPECT_EQ(back["upgradeInfo"].size(), 3u);
    // The key must be an integer. A single bad key makes the whole parse fail instead of dropping
    // that record.
    EXPECT_FALSE(jsonio::Parse<_StaticGunData>(R"({"x": {"id": 1}})"));
}
