// Start-up cost of the progression tables: read and parse every one of them
// from the shipped resources, as the login does once per run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "core/StaticValue.h"
#include "data/StaticAchievementData.h"
#include "data/StaticCampaignBoxRewardData.h"
#include "data/StaticCampaignStageData.h"
#include "data/StaticDailyQuestData.h"
#include "data/StaticFreeGiftData.h"
#include "data/StaticRankData.h"
#include "data/StaticRecommendGunData.h"
#include "data/StaticTournamentRankData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

// Reads one resource as text and parses it as T, throwing at either failure. A missing or
// malformed table thus stops the run with its path in the message; skipping it would make the
// timing look better than a full load.
template <class T>
void LoadOne(const char* path) {
    auto text = engine::Resources::LoadText(path);
    if (!text) throw std::runtime_error(std::string("missing ") + path);
    auto value = jsonio::Parse<T>(*text);
    if (!value) throw std::runtime_error(std::string("bad ") + path);
    // The parsed value has no other reader, so this stops the optimizer from dropping work whose
    // result is unused. It is destroyed on return, so each timing includes freeing the table.
    benchmark::DoNotOptimize(value);
}

// T has to fit the JSON at its path: the first eight calls parse into dedicated table types, the
// last five straight into dictionaries. Nothing is kept between calls, so each pass repeats the
// full work.
void LoadAll() {
    LoadOne<_StaticCampaignStageData>(StaticValue::PATH_JSON_STATIC_CAMPAIGN_STAGE_DATA);
    LoadOne<_StaticCampaignBoxRewardData>(StaticValue::PATH_JSON_STATIC_CAMPAIGN_BOX_REWARD_DATA);
    LoadOne<_StaticRecommendGunData>(StaticValue::PATH_JSON_STATIC_RECOMMEND_GUN_DATA);
    LoadOne<_StaticDailyQuestData>(StaticValue::PATH_JSON_STATIC_DAILY_QUEST_DATA);
    LoadOne<_StaticAchievementData>(StaticValue::PATH_JSON_STATIC_ACHIEVEMENT_DATA);
    LoadOne<_StaticRankData>(StaticValue::PATH_JSON_STATIC_RANK_DATA);
    LoadOne<_StaticFreeGiftData>(StaticValue::PATH_JSON_STATIC_FREE_GIFT_DATA);
    LoadOne<_StaticTournamentRankData>(StaticValue::PATH_JSON_STATIC_TOURNAMENT_RANK_DATA);
    LoadOne<Dictionary<int, std::vector<RewardData>>>(StaticValue::PATH_JSON_TOURNAMENT_TOP_RANK_REWARD);
    LoadOne<Dictionary<std::string, std::string>>(StaticValue::PATH_JSON_STAGE_QUEST_DESCRIPTION);
    LoadOne<Dictionary<int, std::string>>(StaticValue::PATH_JSON_RANK_NAME);
    LoadOne<Dictionary<int, int>>(StaticValue::PATH_JSON_EXCHANGE_WEAPON_TO_GEM);
    LoadOne<Dictionary<std::string, int>>(StaticValue::PATH_JSON_CAMPAIGN_STAGE_LEVEL_DATA);
}

// Has to run before the first LoadText, which resolves paths against this root. The benchmarks
// call it ahead of their timed loop, so its cost is not measured.
void Setup() {
    engine::Log::SetConsole(false);
    engine::Resources::SetRoot(GAME_RESOURCES_DIR);
}

void BM_LoadAllProgressionTables(benchmark::State& state) {
    Setup();
    for (auto _ : state) LoadAll();
}
BENCHMARK(BM_LoadAllProgressionTables)->Unit(benchmark::kMillisecond);

// Times one table alone, to set against the total above.
void BM_LoadCampaignStages(benchmark::State& state) {
    Setup();
    for (auto _ : state) LoadOne<_StaticCampaignStageData>(StaticValue::PATH_JSON_STATIC_CAMPAIGN_STAGE_DATA);
}
BENCHMARK(BM_LoadCampaignStages)->Unit(benchmark::kMicrosecond);

void BM_LoadAchievements(benchmark::State& state) {
    Setup();
    for (auto _ : state) LoadOne<_StaticAchievementData>(StaticValue::PATH_JSON_STATIC_ACHIEVEMENT_DATA);
}
BENCHMARK(BM_LoadAchievements)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
