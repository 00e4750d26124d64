// The "Menu" scene's frame, headless: the main menu standing (no input),
// after boot and "Login" on a fresh data folder. Printed: the frame's median
// and 99th percentile, the share of the canvases' layout and drawing in it,
// and heap allocations per frame (this program counts every operator new).
//
//   bench_menu_frame [--frames 1200]
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "bench/support/CountingAllocator.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/ProfileManager.h"
#include "engine/core/Core.h"
#include "engine/core/FrameProfiler.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using Clock = std::chrono::steady_clock;

// Splits the run's time by phase. The profiler calls Sink at each phase change, and the time since
// the previous call goes to the phase that was running. Time before the first call counts as Idle.
struct PhaseClock {
    std::array<double, static_cast<size_t>(engine::FramePhase::Count)> us{};
    engine::FramePhase phase = engine::FramePhase::Idle;
    Clock::time_point since = Clock::now();
    static void Sink(engine::FramePhase next, void* user) {
        auto* self = static_cast<PhaseClock*>(user);
        const auto now = Clock::now();
        // The elapsed time belongs to the phase being left, so it must be added before phase and
        // since are overwritten.
        self->us[static_cast<size_t>(self->phase)] +=
            std::chrono::duration<double, std::micro>(now - self->since).count();
        self->phase = next;
        self->since = now;
    }
};

// Nearest-rank percentile on a sorted copy, so the caller's samples keep their order. With 1200
// samples, p = 0.99 gives 0.99 * 1199 + 0.5 = 1187.51, hence index 1187. An empty list gives 0.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 1200;
    // The bound i + 1 < argc guarantees that a value follows the flag; a trailing --frames is
    // ignored.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--frames") frames = std::atoi(argv[++i]);
    // The last argument 0 keeps a value already set in the environment.
    setenv("GAME_LOG_QUIET", "1", 0);
    std::string folder = (std::filesystem::temp_directory_path() / "bench-menu-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so from here on folder holds the real name.
    if (!mkdtemp(folder.data())) return 1;
    engine::PlayerPrefs::SetDataDir(folder);
    GameData::ResetForTests();
    MapUtils::ResetForTests();
    ProfileManager::ResetForTests();
    engine::EngineOptions o;
    o.headless = true;
    engine::Engine::Init(o);
    engine::Input::Reset();
    GameScenes::RegisterAll();
    engine::SceneManager::LoadNow("Boot");
    for (int i = 0; i < 600 && engine::SceneManager::ActiveSceneName() != "Login"; ++i) engine::Engine::StepFrames(1);
    engine::SceneManager::LoadNow("Menu");
    engine::Engine::StepFrames(120);  // screens open, tweens settle
    // The menu may have switched scenes during the 120 frames; the figures would then describe
    // another scene.
    if (engine::SceneManager::ActiveSceneName() != "Menu") {
        std::fprintf(stderr, "the menu did not stay up (%s)\n", engine::SceneManager::ActiveSceneName().c_str());
        return 1;
    }

    PhaseClock phases;
    // Installed after settling, so boot frames are not counted. The profiler holds a pointer to
    // the local phases until the sink is cleared below.
    engine::FrameProfiler::SetSink(&PhaseClock::Sink, &phases);
    std::vector<double> frameUs;
    uint64_t allocations = 0;
    const auto wall0 = Clock::now();
    for (int i = 0; i < frames; ++i) {
        CountingAllocator::Scope scope;
        const auto t0 = Clock::now();
        engine::Engine::Step();
        frameUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        allocations += scope.count();
    }
    // The mean comes from the whole loop and so includes its bookkeeping; the percentiles use the
    // Step times alone.
    const double wallUs = std::chrono::duration<double, std::micro>(Clock::now() - wall0).count();
    engine::FrameProfiler::SetSink(nullptr, nullptr);
    double total = 0;
    for (double v : phases.us) total += v;
    const double ui = phases.us[static_cast<size_t>(engine::FramePhase::RenderUI)];
    std::printf("menu frame: median %.1f us, p99 %.1f us, mean %.1f us over %d frames\n", Percentile(frameUs, 0.5),
                Percentile(frameUs, 0.99), wallUs / frames, frames);
    std::printf("  UI layout and drawing %.1f%% of the frame; allocations %.2f per frame\n",
                total > 0 ? 100.0 * ui / total : 0.0, static_cast<double>(allocations) / frames);
    // The engine and then the store are closed before their folder is deleted. The error_code
    // overload makes a failed delete harmless to the exit status.
    engine::Engine::ApplicationQuit();
    engine::Engine::Shutdown();
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
