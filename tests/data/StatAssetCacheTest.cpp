/*
 * Covers the path from a stat format string to a loaded asset: the numbers are put into the path,
 * the typed Load functions read the file below the current resources folder, and the result is
 * kept for later calls. WeaponTestResources provides that folder and writes small JSON files into
 * it. The file's assetType selects the concrete class, and each Load accepts only its own family.
 * A file that can't be used gives a null pointer and one error in the log.
 */
#include "data/StatAssetCache.h"

#include <gtest/gtest.h>

#include "WeaponTestResources.h"
#include "core/StaticValue.h"
#include "data/SO_BaseUnitStats.h"
#include "data/SO_GrenadeStats.h"
#include "data/SO_GunStats.h"
#include "data/SO_MeleeWeaponStats.h"
#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

TEST(StatAssetCache, FormatPathPutsTheNumbersInDecimal) {
    struct Case {
        const char* format;
        int level;
        const char* path;
    } cases[] = {
        {StaticValue::FORMAT_PATH_BASE_STATS_GUN_UZI, 3, "Scriptable Object/Gun/Uzi/gun_uzi_lv3"},
        {StaticValue::FORMAT_PATH_BASE_STATS_GUN_UZI, 10, "Scriptable Object/Gun/Uzi/gun_uzi_lv10"},
        {"a{0}b{0}", -1, "a-1b-1"},
        {"no level here", 4, "no level here"},
        {"{1}/{0}", 0, "{1}/0"},
    };
    // A single argument is passed, so {0} is replaced wherever it occurs, while {1} has no value
    // and stays in the text. Level 10 shows that a number may take more than one digit.
    for (const auto& c : cases) EXPECT_EQ(StatAssetCache::FormatPath(c.format, {c.level}), c.path) << c.format;
    // The hero's format takes the hero id, then the level.
    EXPECT_EQ(StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_DUDOD, {2, 5}),
              "Scriptable Object/Dudod/2/dudod_2_lv5");
}

TEST(StatAssetCache, EachFileIsParsedOnceAndShared) {
    WeaponTestResources res;
    res.Write("Gun/a_lv1", R"({"assetType":"SO_GunStats","_damage":5})");
    auto first = SO_GunStats::Load("Gun/a_lv1");
    ASSERT_TRUE(first);
    // The count is compared with its own earlier value, so the test does not depend on how many
    // assets the cache already held.
    const size_t count = StatAssetCache::Count();

    // A changed file is not read again: the run keeps what it loaded first.
    res.Write("Gun/a_lv1", R"({"assetType":"SO_GunStats","_damage":9})");
    auto second = SO_GunStats::Load("Gun/a_lv1");
    // The same address, not just equal values: both callers share one object.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_FLOAT_EQ(second->Damage(), 5);
    EXPECT_EQ(StatAssetCache::Count(), count);
}

TEST(StatAssetCache, AnotherResourcesFolderHasItsOwnAssets) {
    // Declared outside the block so that the first asset is still held after its resources object
    // is gone.
    std::shared_ptr<const SO_GunStats> a;
    {
        WeaponTestResources res;
        res.Write("Gun/x_lv1", R"({"_damage":1})");
        a = SO_GunStats::Load("Gun/x_lv1");
    }
    // The relative path is the same as before but the folder is another one. A lookup by relative
    // path alone would answer with the first asset's damage, 1, instead of 2.
    WeaponTestResources other;
    other.Write("Gun/x_lv1", R"({"_damage":2})");
    auto b = SO_GunStats::Load("Gun/x_lv1");
    ASSERT_TRUE(a && b);
    EXPECT_FLOAT_EQ(b->Damage(), 2);
}

TEST(StatAssetCache, GunKindsComeFromTheFile) {
    WeaponTestResources res;
    res.Write("g/tesla", R"({"assetType":"SO_GunTeslaStats","_damage":3,"_ammo":40,
                            "_timeApplyDamage":0.15,"_numberEnemyChain":4})");
    res.Write("g/plain", R"({"_damage":2,"_criticalRate":7})");
    res.Write("g/mini", R"({"assetType":"SO_GunTeslaMiniStats","_stunChance":12.5,"_stunDuration":0.6})");

    auto tesla = SO_GunStats::Load("g/tesla");
    ASSERT_TRUE(tesla);
    // Load returns a pointer to the common gun class; the cast shows that the object behind it
    // really is the kind named in the file, with that kind's own fields filled.
    auto kind = dynamic_cast<const SO_GunTeslaStats*>(tesla.get());
    ASSERT_NE(kind, nullptr);
    EXPECT_STREQ(kind->AssetType(), "SO_GunTeslaStats");
    EXPECT_FLOAT_EQ(kind->TimeApplyDamage(), 0.15f);
    EXPECT_EQ(kind->NumberEnemyChain(), 4);
    EXPECT_EQ(kind->Ammo(), 40);

    // No kind named: the plain kind, with defaults for what the file leaves out.
    auto plain = SO_GunStats::Load("g/plain");
    ASSERT_TRUE(plain);
    EXPECT_STREQ(plain->AssetType(), "SO_GunStats");
    // Defaults are not all zero: HasCartouche is true when the file leaves it out, while the
    // attack time is 0.
    EXPECT_TRUE(plain->HasCartouche());
    EXPECT_FLOAT_EQ(plain->CriticalRate(), 7);
    EXPECT_FLOAT_EQ(plain->AttackTimePerSecond(), 0);

    auto mini = dynamic_cast<const SO_GunTeslaMiniStats*>(SO_GunStats::Load("g/mini").get());
    ASSERT_NE(mini, nullptr);
    EXPECT_FLOAT_EQ(mini->StunChance(), 12.5f);
    EXPECT_FLOAT_EQ(mini->StunDuration(), 0.6f);
}

TEST(StatAssetCache, BadAssetsAreLoggedAndAnsweredWithNothing) {
    WeaponTestResources res;
    res.Write("g/unknown", R"({"assetType":"SO_GunBanana","_damage":1})");
    res.Write("g/badtype", R"({"_damage":"lots"})");
    res.Write("g/notjson", std::string("{\"_damage\": "));
    res.Write("g/array", R"([1,2])");
    res.Write("g/gun", R"({"assetType":"SO_GunStats","_damage":1})");
    // 1e39 is a valid JSON number and fits a double, but lies above the largest float, about
    // 3.4e38. The asset is refused rather than loaded with an infinite damage.
    res.Write("g/huge", R"({"assetType":"SO_GunStats","_damage":1e39})");
    // The brackets are balanced, so the text is well-formed JSON; it fails for its depth and not
    // for its syntax.
    res.Write("g/deep", std::string(200, '[') + std::string(200, ']'));

    struct Case {
        const char* path;
        // Just the start of the message is kept, because for some of the files what follows is the
        // detail of the particular failure.
        const char* logStart;
    } cases[] = {
        {"g/missing", "[LoadStatAsset] Missing asset=g/missing"},
        {"g/unknown", "[LoadStatAsset] Invalid asset=g/unknown: not a gun stats kind: SO_GunBanana"},
        {"g/badtype", "[LoadStatAsset] Invalid asset=g/badtype: "},
        {"g/notjson", "[LoadStatAsset] Invalid asset=g/notjson: "},
        {"g/array", "[LoadStatAsset] Invalid asset=g/array: asset must be an object"},
        {"g/huge", "[LoadStatAsset] Invalid asset=g/huge: "},
        {"g/deep", "[LoadStatAsset] Invalid asset=g/deep: nested deeper"},
    };
    for (const auto& c : cases) {
        // A new capture for each path, so exactly one error must come from this load alone.
        LogCapture log;
        EXPECT_EQ(SO_GunStats::Load(c.path), nullptr) << c.path;
        // Must stop the test on failure, since the next line reads the first entry and there may
        // be none.
        ASSERT_EQ(log.Count(LogLevel::Error), 1u) << c.path;
        // Searching backwards from position 0 can match at the start and nowhere else, which makes
        // this a prefix test.
        EXPECT_EQ(log.Entries()[0].text.rfind(c.logStart, 0), 0u) << log.Entries()[0].text;
    }

    // A gun asset asked for as a grenade or melee asset is of the wrong kind.
    LogCapture log;
    // The file itself is sound and names a gun; the error comes from the family that was asked
    // for. The melee request below gets its own message for the same file.
    EXPECT_EQ(SO_GrenadeStats::Load("g/gun"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[LoadStatAsset] Invalid asset=g/gun: not a grenade stats kind: SO_GunStats"));
    EXPECT_EQ(SO_MeleeWeaponStats::Load("g/gun"), nullptr);
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "[LoadStatAsset] Invalid asset=g/gun: not a melee weapon stats kind: SO_GunStats"));
}

TEST(StatAssetCache, UnitAssetsOfAnyKindGiveTheirBaseFields) {
    WeaponTestResources res;
    // The path is spelled out here and built by FormatPath below, {0, 2} giving dudod_0_lv2, so
    // the load succeeds only if the two agree.
    res.Write("Scriptable Object/Dudod/0/dudod_0_lv2",
              R"({"assetType":"SO_BaseUnitStats","_damage":1.2,"_bulletSpeed":10,"_hp":1100,
                  "_moveSpeed":3.05,"_attackTimePerSecond":0.1,"_criticalRate":5.5,"_criticalDamageBonus":55})");
    // An enemy kind with a field outside the base set. It still loads as unit stats, and its hit
    // points are read through the base class.
    res.Write("e/fire", R"({"assetType":"SO_EnemyFireStats","_hp":80,"_timeApplyDamage":0.2})");

    auto hero = SO_BaseUnitStats::Load(StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_DUDOD, {0, 2}));
    ASSERT_TRUE(hero);
    EXPECT_FLOAT_EQ(hero->HP(), 1100);
    EXPECT_FLOAT_EQ(hero->MoveSpeed(), 3.05f);
    EXPECT_FLOAT_EQ(hero->Damage(), 1.2f);
    EXPECT_FLOAT_EQ(hero->BulletSpeed(), 10);
    EXPECT_FLOAT_EQ(hero->AttackTimePerSecond(), 0.1f);
    EXPECT_FLOAT_EQ(hero->CriticalRate(), 5.5f);
    EXPECT_FLOAT_EQ(hero->CriticalDamageBonus(), 55);

    auto fire = SO_BaseUnitStats::Load("e/fire");
    ASSERT_TRUE(fire);
    EXPECT_FLOAT_EQ(fire->HP(), 80);
}
