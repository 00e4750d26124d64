// Boot cost of the profile: creating its 59 typed values (28 bool, 17 text,
// 10 int, 2 date, 2 float) on an empty store (each writes its default) and on
// a full one (each reads and deciphers its entry), plus the one-time key
// derivation, opening the store file and the first save.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/BoolProfileData.h"
#include "sdk/DateTimeProfileData.h"
#include "sdk/FloatProfileData.h"
#include "sdk/IntProfileData.h"
#include "sdk/StringProfileData.h"
#include "tests/support/TempDataDir.h"

using namespace Kestrum::Sdk::PlayerPrefsHelper;
using engine::PlayerPrefs;
using Kestrum::Sdk::SecurityHelper::DataEncryption;
namespace fs = std::filesystem;

namespace {

enum class Kind { Int, Text, Bool, Date, Float };
// One row of the profile table. intDefault counts only for Kind::Int; in rows of the other kinds
// the 0 is a filler, and their defaults are set in Profile's constructor.
struct Entry {
    const char* tag;
    Kind kind;
    int intDefault;
};

// The profile's tags and kinds, in creation order.
const Entry kProfile[] = {
    {"current_dudod_id", Kind::Int, 0},
    {"gun_special_id", Kind::Int, -1},
    {"gun_normal_id", Kind::Int, 0},
    {"grenade_id", Kind::Int, 500},
    {"melee_weapon_id", Kind::Int, 600},
    {"player_profile", Kind::Text, 0},
    {"player_dudod_data", Kind::Text, 0},
    {"player_gun_data", Kind::Text, 0},
    {"player_grenades_data", Kind::Text, 0},
    {"player_melee_weapon_data", Kind::Text, 0},
    {"player_campaign_progress_data", Kind::Text, 0},
    {"player_campaign_stage_progress_data", Kind::Text, 0},
    {"player_campaign_reward_progress_data", Kind::Text, 0},
    {"player_resources_data", Kind::Text, 0},
    {"player_booster_data", Kind::Text, 0},
    {"player_selecting_booster", Kind::Text, 0},
    {"player_daily_quest_data", Kind::Text, 0},
    {"player_achievement_data", Kind::Text, 0},
    {"player_dudod_skill_data", Kind::Text, 0},
    {"player_tutorial_data", Kind::Text, 0},
    {"data_last_login", Kind::Date, 0},
    {"date_get_gift", Kind::Date, 0},
    {"get_daily_gift_day", Kind::Int, 1},
    {"is_received_daily_gift_today", Kind::Bool, 0},
    {"is_pass_first_week", Kind::Bool, 0},
    {"count_view_ads_free_coin", Kind::Int, 0},
    {"count_share_facebook", Kind::Int, 0},
    {"count_reward_interstitial_ads", Kind::Int, 0},
    {"sound_volume", Kind::Float, 0},
    {"music_volume", Kind::Float, 0},
    {"remove_ads", Kind::Bool, 0},
    {"week_last_login", Kind::Text, 0},
    {"count_play_tournament", Kind::Int, 0},
    {"is_claimed_rank_1", Kind::Bool, 0},
    {"is_claimed_rank_2", Kind::Bool, 0},
    {"is_claimed_rank_3", Kind::Bool, 0},
    {"is_claimed_rank_4", Kind::Bool, 0},
    {"is_claimed_rank_5", Kind::Bool, 0},
    {"is_claimed_rank_6", Kind::Bool, 0},
    {"is_show_unlock_tournament", Kind::Bool, 0},
    {"tournament_gun_profile", Kind::Text, 0},
    {"is_no_longer_rate", Kind::Bool, 0},
    {"is_show_rate_map_1", Kind::Bool, 0},
    {"is_show_rate_map_2", Kind::Bool, 0},
    {"is_show_rate_map_3", Kind::Bool, 0},
    {"is_first_buy_gem_100", Kind::Bool, 0},
    {"is_first_buy_gem_300", Kind::Bool, 0},
    {"is_first_buy_gem_500", Kind::Bool, 0},
    {"is_first_buy_gem_1000", Kind::Bool, 0},
    {"is_first_buy_gem_2500", Kind::Bool, 0},
    {"is_first_buy_gem_5000", Kind::Bool, 0},
    {"is_purchased_starter_pack", Kind::Bool, 0},
    {"is_purchased_pack_everybody_favorite", Kind::Bool, 0},
    {"is_purchased_pack_dragon_breath", Kind::Bool, 0},
    {"is_purchased_pack_let_there_be_fire", Kind::Bool, 0},
    {"is_purchased_pack_snipping_for_dummies", Kind::Bool, 0},
    {"is_purchased_pack_taser_laser", Kind::Bool, 0},
    {"is_purchased_pack_shocking_sale", Kind::Bool, 0},
    {"is_purchased_pack_upgrade_enthusiast", Kind::Bool, 0},
};
// Keeps the table in step with the literal 59 that BM_CreateProfileOnEmptyStore compares with the
// store's count. A tag entered twice would pass here but leave fewer entries in the store, which
// that benchmark reports.
static_assert(std::size(kProfile) == 59);

const ::DateTime kDefaultDate{1991, 11, 9, 0, 0, 0};

// Owns one object per table row, in a separate vector for each type. The benchmarks that time its
// construction therefore also time one heap allocation per value and the growth of the vectors.
struct Profile {
    std::vector<std::unique_ptr<IntProfileData>> ints;
    std::vector<std::unique_ptr<StringProfileData>> texts;
    std::vector<std::unique_ptr<BoolProfileData>> bools;
    std::vector<std::unique_ptr<DateTimeProfileData>> dates;
    std::vector<std::unique_ptr<FloatProfileData>> floats;

    // Walks the table in order and builds each row's object with its default: "grenade_id" gets
    // 500 from its row, while "sound_volume" gets 1.0f although its row says 0. Whether a value is
    // written or read depends on what the store holds at that moment, so the same constructor
    // serves both the empty and the full case.
    explicit Profile(const DataEncryption& enc) {
        for (const auto& e : kProfile) {
            // There is no default case: a new Kind needs its own case and vector here, or its rows
            // would create nothing and the entry count would fall short.
            switch (e.kind) {
                case Kind::Int: ints.push_back(std::make_unique<IntProfileData>(e.tag, e.intDefault, enc, true)); break;
                case Kind::Text: texts.push_back(std::make_unique<StringProfileData>(e.tag, "", enc, true)); break;
                case Kind::Bool: bools.push_back(std::make_unique<BoolProfileData>(e.tag, false, enc, true)); break;
                case Kind::Date:
                    dates.push_back(std::make_unique<DateTimeProfileData>(e.tag, kDefaultDate, enc, true));
                    break;
                case Kind::Float: floats.push_back(std::make_unique<FloatProfileData>(e.tag, 1.0f, enc, true)); break;
            }
        }
    }
};

// Benchmark configuration only; the game reads its pair from its settings.
const DataEncryption& Cipher() {
    // Built on the first call and then shared. The benchmarks call Cipher() before their timed
    // loop, so the key derivation stays out of their figures and is measured only by
    // BM_KeyDerivation.
    static DataEncryption enc("abc", "s4ltK3y9");
    return enc;
}

// Declared first in each benchmark that uses the store, so it is set up before the first access
// and destroyed after every other local. It also silences the console, which keeps log output out
// of the timings.
struct TempStore {
    TempStore() : dataDir("profile-bench") { engine::Log::SetConsole(false); }
    TempDataDir dataDir;
};

// Builds a new object in each iteration instead of using Cipher(), whose static would derive the
// key just once. DoNotOptimize keeps the compiler from dropping the unused object.
void BM_KeyDerivation(benchmark::State& state) {
    for (auto _ : state) {
        DataEncryption enc("abc", "s4ltK3y9");
        benchmark::DoNotOptimize(&enc);
    }
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMicrosecond);

// First run: every value writes its default (in memory; no flush).
void BM_CreateProfileOnEmptyStore(benchmark::State& state) {
    TempStore store;
    const auto& enc = Cipher();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, only the first iteration would write defaults and the later ones would
        // read them back. It runs with the clock paused because emptying the store is not part of
        // creating a profile.
        PlayerPrefs::DeleteAll();
        state.ResumeTiming();
        Profile p(enc);
        benchmark::DoNotOptimize(&p);
    }
    // The store still holds what the last iteration wrote, so the count shows whether each tag
    // produced its own entry.
    if (PlayerPrefs::Store().Count() != 59) state.SkipWithError("expected 59 entries");
}
BENCHMARK(BM_CreateProfileOnEmptyStore)->Unit(benchmark::kMicrosecond);

// Later runs: every value reads and deciphers its entry.
void BM_CreateProfileOnFullStore(benchmark::State& state) {
    TempStore store;
    const auto& enc = Cipher();
    { Profile first(enc); }
    // Clears the unsaved state left by the first profile, so that the check after the loop can
    // only be tripped by the timed iterations. The store stays open, which leaves the cost of
    // opening the file out of this figure.
    PlayerPrefs::Save();
    for (auto _ : state) {
        Profile p(enc);
        benchmark::DoNotOptimize(&p);
    }
    if (PlayerPrefs::Store().HasUnsavedChanges()) state.SkipWithError("reading wrote to the store");
}
BENCHMARK(BM_CreateProfileOnFullStore)->Unit(benchmark::kMicrosecond);

// The whole boot of a later run: open the store file, then the 59 values.
void BM_OpenStoreAndCreateProfile(benchmark::State& state) {
    TempStore store;
    const auto& enc = Cipher();
    { Profile first(enc); }
    // The entries must be on disk before the first Close, so that the reopened store is a full one
    // and the values are read instead of created.
    PlayerPrefs::Save();
    for (auto _ : state) {
        // Close is timed too. Nothing reopens the store explicitly: the first value built by
        // Profile does so when it looks up its entry.
        PlayerPrefs::Close();
        Profile p(enc);
        benchmark::DoNotOptimize(&p);
    }
}
BENCHMARK(BM_OpenStoreAndCreateProfile)->Unit(benchmark::kMicrosecond);

// The first run's save of the 59 defaults: one transaction on disk.
void BM_SaveFirstRunProfile(benchmark::State& state) {
    TempStore store;
    const auto& enc = Cipher();
    for (auto _ : state) {
        state.PauseTiming();
        PlayerPrefs::DeleteAll();
        // Flushes the deletion while the clock is stopped, so the timed Save carries only the 59
        // new entries. The profile on the next line sits in its own block, so its destruction is
        // not timed either.
        PlayerPrefs::Save();
        { Profile p(enc); }
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlayerPrefs::Save());
    }
}
BENCHMARK(BM_SaveFirstRunProfile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
