// The game's start-up: what "Login" does before the first frame it shows.
// The profile (key derivation, 59 values), the 18 static tables (read, parsed
// and logged) and the 14 player collections (read, repaired, logged) and the
// one flush at the end.
//
// "cold process" is measured once, before any benchmark runs, in this fresh
// process: the first resource reads, the first parse of every table type and
// the store file opened for the first time. The benchmarks then repeat the
// whole load from an empty hub and a closed store, for a first run (every
// collection from its new-player file, all written and flushed) and for a
// returning player (every collection read back and deciphered).
//
// "large collection" is a returning player whose gun collection holds the
// given number of entries: loading and saving it must grow in step with its
// size.
//
// The log sink is switched off: the load logs every table and collection as
// JSON, and writing that to a terminal is the terminal's cost, not the game's.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Login.h"
#include "data/GameData.h"
#include "data/PlayerCollectionStore.h"
#include "data/PlayerGunData.h"
#include "data/ProfileManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TempDataDir.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

struct TempStore : TempDataDir {
    TempStore() : TempDataDir("login-bench") {}
};

// A new process as far as the game can tell: no profile, no tables, no
// collections, the store closed (read again from disk when first used).
void ForgetEverything() {
    GameData::ResetForTests();
    ProfileManager::ResetForTests();
    PlayerPrefs::Close();
}

void EraseStore() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}

// Root's half (the profile), then Login's.
bool LoginLoad() {
    std::string password, salt;
    if (!ProfileManager::ReadSettings(password, salt)) return false;
    ProfileManager::Init(password, salt);
    Login::LoadStaticData();
    Login::LoadPlayerData();
    return GameData::playerTutorials != nullptr && GameData::staticGunData != nullptr;
}

void BM_LoginLoadFirstRun(benchmark::State& state) {
    TempStore store;
    for (auto _ : state) {
        state.PauseTiming();
        ForgetEverything();
        EraseStore();
        PlayerPrefs::Close();
        state.ResumeTiming();
        if (!LoginLoad()) state.SkipWithError("the load failed");
    }
    if (PlayerPrefs::Store().HasUnsavedChanges()) state.SkipWithError("the store was not flushed");
}
BENCHMARK(BM_LoginLoadFirstRun)->Unit(benchmark::kMillisecond);

void BM_LoginLoadReturningPlayer(benchmark::State& state) {
    TempStore store;
    ForgetEverything();
    LoginLoad();
    for (auto _ : state) {
        state.PauseTiming();
        ForgetEverything();
        state.ResumeTiming();
        if (!LoginLoad()) state.SkipWithError("the load failed");
    }
}
BENCHMARK(BM_LoginLoadReturningPlayer)->Unit(benchmark::kMillisecond);

// The second "Login" of a run: tables from memory, collections read again.
void BM_SecondLoginOfTheRun(benchmark::State& state) {
    TempStore store;
    ForgetEverything();
    LoginLoad();
    for (auto _ : state) {
        Login::LoadStaticData();
        Login::LoadPlayerData();
    }
}
BENCHMARK(BM_SecondLoginOfTheRun)->Unit(benchmark::kMillisecond);

std::string LargeGunCollection(int entries) {
    _PlayerGunData guns;
    for (int i = 0; i < entries; ++i) {
        PlayerGunData gun;
        gun.id = i;
        gun.level = 1 + i % 5;
        guns.Set(i, gun);
    }
    return jsonio::Dump(guns);
}

void BM_LoginLoadLargeCollection(benchmark::State& state) {
    TempStore store;
    ForgetEverything();
    LoginLoad();
    PlayerCollectionStore::SaveText(_PlayerGunData::kSlot, LargeGunCollection(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        ForgetEverything();
        state.ResumeTiming();
        if (!LoginLoad()) state.SkipWithError("the load failed");
    }
    if (!GameData::playerGuns || GameData::playerGuns->size() != static_cast<size_t>(state.range(0)))
        state.SkipWithError("the collection did not load whole");
}
BENCHMARK(BM_LoginLoadLargeCollection)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Saving the same collection after a change: the JSON written and flushed.
void BM_SaveLargeCollection(benchmark::State& state) {
    TempStore store;
    ForgetEverything();
    LoginLoad();
    PlayerCollectionStore::SaveText(_PlayerGunData::kSlot, LargeGunCollection(static_cast<int>(state.range(0))));
    ForgetEverything();
    LoginLoad();
    int level = 1;
    for (auto _ : state) {
        GameData::playerGuns->Find(0)->level = ++level;
        GameData::playerGuns->Save();
    }
}
BENCHMARK(BM_SaveLargeCollection)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void MeasureColdProcess() {
    TempStore store;
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    const auto t0 = Clock::now();
    std::string password, salt;
    const bool ok = ProfileManager::ReadSettings(password, salt);
    ProfileManager::Init(password, salt);
    const auto t1 = Clock::now();
    Login::LoadStaticData();
    const auto t2 = Clock::now();
    Login::LoadPlayerData();
    const auto t3 = Clock::now();
    std::printf(
        "cold process, first run on an empty store: %.2f ms (profile %.2f, 18 tables %.2f, "
        "14 collections and the flush %.2f)%s\n",
        ms(t0, t3), ms(t0, t1), ms(t1, t2), ms(t2, t3), ok && GameData::playerTutorials ? "" : " FAILED");
    ForgetEverything();
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsole(false);
    MeasureColdProcess();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
