// Start-up cost of the weapon, hero, skill and booster tables and of the stat
// assets the menus read (every level of every weapon and of the hero), and
// the cost of one weapon-screen pass once the assets are loaded.
#include <benchmark/benchmark.h>

#include <optional>

#include "core/StaticValue.h"
#include "data/SO_BaseUnitStats.h"
#include "data/StatAssetCache.h"
#include "data/StaticBoosterData.h"
#include "data/StaticDudodData.h"
#include "data/StaticDudodSkillData.h"
#include "data/StaticGrenadeData.h"
#include "data/StaticGunData.h"
#include "data/StaticMeleeWeaponData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

struct Tables {
    _StaticGunData guns;
    _StaticGrenadeData grenades;
    _StaticMeleeWeaponData melee;
    _StaticDudodData heroes;
    _StaticDudodSkillData skills;
    _StaticBoosterData boosters;
};

template <class T>
T Load(const char* path) {
    auto text = engine::Resources::LoadText(path);
    auto table = text ? jsonio::Parse<T>(*text) : std::nullopt;
    return table ? *table : T{};
}

Tables LoadTables() {
    Tables t;
    t.guns = Load<_StaticGunData>(StaticValue::PATH_JSON_STATIC_GUN_DATA);
    t.guns.SortByKindAndIndex();
    t.grenades = Load<_StaticGrenadeData>(StaticValue::PATH_JSON_STATIC_GRENADE_DATA);
    t.melee = Load<_StaticMeleeWeaponData>(StaticValue::PATH_JSON_STATIC_MELEE_WEAPON_DATA);
    t.heroes = Load<_StaticDudodData>(StaticValue::PATH_JSON_STATIC_DUDOD_DATA);
    t.skills = Load<_StaticDudodSkillData>(StaticValue::PATH_JSON_STATIC_DUDOD_SKILL_DATA);
    t.boosters = Load<_StaticBoosterData>(StaticValue::PATH_JSON_STATIC_BOOSTER_DATA);
    return t;
}

// Everything the weapon and soldier screens can show: stats, fire rate,
// battle power and grades of every level. Returns the number of assets read.
int MenuPass(const Tables& t) {
    int assets = 0;
    float sum = 0;
    for (const auto& [id, gun] : t.guns)
        for (int level = 1; level <= static_cast<int>(gun.upgradeInfo.size()); ++level) {
            auto s = t.guns.GetBaseStats(id, level);
            if (!s) continue;
            ++assets;
            const float rate = t.guns.GetFireRate(id, level);
            sum += t.guns.GetBattlePower(id, level) + rate;
            sum += static_cast<float>(_StaticGunData::GetGradeDamage(s->Damage())) +
                   static_cast<float>(_StaticGunData::GetGradeFireRate(rate)) +
                   static_cast<float>(_StaticGunData::GetGradeCritRate(s->CriticalRate())) +
                   static_cast<float>(_StaticGunData::GetGradeCritDamage(s->CriticalDamageBonus()));
        }
    for (const auto& [id, g] : t.grenades)
        for (int level = 1; level <= static_cast<int>(g.upgradeInfo.size()); ++level) {
            auto s = t.grenades.GetBaseStats(id, level);
            if (!s) continue;
            ++assets;
            sum += t.grenades.GetBattlePower(id, level) +
                   static_cast<float>(_StaticGrenadeData::GetGradeCooldown(s->Cooldown()));
        }
    for (const auto& [id, m] : t.melee)
        for (int level = 1; level <= static_cast<int>(m.upgradeInfo.size()); ++level) {
            auto s = t.melee.GetBaseStats(id, level);
            if (!s) continue;
            ++assets;
            sum += t.melee.GetBattlePower(id, level) +
                   static_cast<float>(_StaticMeleeWeaponData::GetGradeAttackSpeed(s->AttackTimePerSecond()));
        }
    for (const auto& [id, hero] : t.heroes)
        for (int level = 1; level <= static_cast<int>(hero.upgradeInfo.size()); ++level) {
            auto s = SO_BaseUnitStats::Load(
                StatAssetCache::FormatPath(StaticValue::FORMAT_PATH_BASE_STATS_DUDOD, {id, level}));
            if (!s) continue;
            ++assets;
            sum += s->HP() + s->MoveSpeed();
        }
    benchmark::DoNotOptimize(sum);
    return assets;
}

void Setup() {
    engine::Log::SetConsole(false);
    engine::Resources::SetRoot(GAME_RESOURCES_DIR);
}

void BM_LoadWeaponTables(benchmark::State& state) {
    Setup();
    for (auto _ : state) {
        Tables t = LoadTables();
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_LoadWeaponTables)->Unit(benchmark::kMillisecond);

// A cold start: the six tables and every asset, each file read and parsed.
void BM_LoadTablesAndAllStatAssets(benchmark::State& state) {
    Setup();
    int assets = 0;
    for (auto _ : state) {
        StatAssetCache::Clear();
        Tables t = LoadTables();
        assets = MenuPass(t);
    }
    state.counters["assets"] = assets;
}
BENCHMARK(BM_LoadTablesAndAllStatAssets)->Unit(benchmark::kMillisecond);

// A weapon-screen redraw of everything once the assets are in the cache.
void BM_MenuPassWarm(benchmark::State& state) {
    Setup();
    StatAssetCache::Clear();
    const Tables t = LoadTables();
    MenuPass(t);
    for (auto _ : state) benchmark::DoNotOptimize(MenuPass(t));
}
BENCHMARK(BM_MenuPassWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
