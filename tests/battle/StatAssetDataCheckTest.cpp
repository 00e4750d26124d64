// The shipped unit stat assets: every kind at every campaign level loads as
// its own kind, with living, growing numbers.
#include <gtest/gtest.h>

#include "core/StaticValue.h"
#include "data/SO_BaseUnitStats.h"
#include "data/SO_BossMegatankStats.h"
#include "data/SO_BossMegatronStats.h"
#include "data/SO_BossMonkeyStats.h"
#include "data/SO_BossProfessorStats.h"
#include "data/SO_BossSubmarineStats.h"
#include "data/SO_BossVenomStats.h"
#include "data/SO_EnemyFireStats.h"
#include "data/SO_EnemyHasProjectileStats.h"
#include "data/SO_EnemyHelicopterStats.h"
#include "data/SO_EnemySniperStats.h"
#include "data/StatAssetCache.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {
// Wraps LoadAs<T> so that loaders for different T share one signature and fit in one table as
// plain function pointers. The typed pointer converts to the base type on return, and a null
// result stays null.
template <class T>
std::shared_ptr<const SO_BaseUnitStats> As(const std::string& path) {
    return SO_BaseUnitStats::LoadAs<T>(path);
}
using Loader = std::shared_ptr<const SO_BaseUnitStats> (*)(const std::string&);
}  // namespace

TEST(UnitStatAssets, EveryKindAndLevelLoadsAsItsKind) {
    engine::Resources::SetRoot(GAME_RESOURCES_DIR);
    // Clearing first keeps assets that an earlier test may have cached from answering in place of
    // the files under this root.
    StatAssetCache::Clear();
    const struct {
        const char* format;
        Loader load;
    } kinds[] = {
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_RIFLE, As<SO_BaseUnitStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_GENERAL, As<SO_EnemyHasProjectileStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_GRENADE, As<SO_EnemyHasProjectileStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_KNIFE, As<SO_BaseUnitStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_HELICOPTER, As<SO_EnemyHelicopterStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_BOMBER, As<SO_EnemyHasProjectileStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_TANK, As<SO_BaseUnitStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_TANK_CANNON, As<SO_BaseUnitStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_SNIPER, As<SO_EnemySniperStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_FIRE, As<SO_EnemyFireStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_MARINE, As<SO_BaseUnitStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_PARACHUTIST, As<SO_BaseUnitStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_MONKEY, As<SO_BaseUnitStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_SPIDER, As<SO_BaseUnitStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_BAZOOKA, As<SO_BaseUnitStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_BOSS_MEGATRON, As<SO_BossMegatronStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_BOSS_MEGATANK, As<SO_BossMegatankStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_BOSS_VENOM, As<SO_BossVenomStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_BOSS_SUBMARINE, As<SO_BossSubmarineStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_BOSS_PROFESSOR, As<SO_BossProfessorStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_BOSS_MONKEY, As<SO_BossMonkeyStats>},
        {StaticValue::FORMAT_PATH_BASE_STATS_BOSS_MONKEY_MINION, As<SO_BaseUnitStats>},
    };
    // The capture is set up before the first load, so the zero error count after the loop covers
    // every load in it: 22 kinds at 20 levels, 440 in all.
    engine::LogCapture log;
    for (const auto& kind : kinds) {
        // Starts empty for each kind, so level 1 of one kind is never compared with level 20 of
        // the kind before it.
        std::shared_ptr<const SO_BaseUnitStats> previous;
        for (int level = 1; level <= 20; ++level) {
            const std::string path = StatAssetCache::FormatPath(kind.format, {level});
            auto asset = kind.load(path);
            // A fatal check, because the lines below dereference the asset.
            ASSERT_TRUE(asset) << path;
            EXPECT_GT(asset->HP(), 0) << path;
            // Zero is accepted for attack rate and speed, for a kind that doesn't attack or move
            // by these numbers; only health must be above zero.
            EXPECT_GE(asset->AttackTimePerSecond(), 0) << path;
            EXPECT_GE(asset->MoveSpeed(), 0) << path;
            if (previous) {
                // Health must rise strictly from level to level, while damage may stay level but
                // not fall. Two neighbouring levels with 100 health each would fail here; two with
                // 10 damage each would pass.
                EXPECT_GT(asset->HP(), previous->HP()) << path;
                EXPECT_GE(asset->Damage(), previous->Damage()) << path;
            }
            previous = asset;
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Shared: a second load is the same object.
    const std::string rifle = StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_RIFLE, {7});
    // Shared pointers compare by address, so two separate copies with equal numbers would fail.
    EXPECT_EQ(SO_BaseUnitStats::Load(rifle), SO_BaseUnitStats::Load(rifle));
}

TEST(UnitStatAssets, AWrongKindOrAMissingLevelIsAnErrorNamingThePath) {
    engine::Resources::SetRoot(GAME_RESOURCES_DIR);
    engine::LogCapture log;
    const std::string rifle = StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_RIFLE, {1});
    // The same rifle format loads as the base type in the test above, so the null here comes from
    // the requested type, not from an absent file.
    EXPECT_EQ(SO_BaseUnitStats::LoadAs<SO_BossVenomStats>(rifle), nullptr);
    EXPECT_TRUE(log.Contains(rifle));
    // Level 21 is one past the 20 levels that the test above loads.
    const std::string missing = StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_ENEMY_RIFLE, {21});
    EXPECT_EQ(SO_BaseUnitStats::Load(missing), nullptr);
    EXPECT_TRUE(log.Contains(missing));
}
