/*
 * Owns the engine's single state record and drives the game through it. Init creates a platform
 * and resets time, random seed and counters; Step then runs one frame, handing control in a fixed
 * order to the world's components, the scheduler's routines and the registered systems. Run
 * repeats Step until a quit request or the frame limit, then calls ApplicationQuit, and Shutdown
 * is a separate call that tears everything down. Quit only sets a flag, so the frame in progress
 * still finishes.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/storage/PlayerPrefs.h"

namespace engine {

int Application::targetFrameRate = 60;

bool Application::OpenURL(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
    Platform* p = Engine::platform();
    return p && p->OpenURL(url);
}
bool Application::runInBackground = false;
bool Application::isHeadless = true;
bool Application::isFocused = true;
std::string Application::persistentDataPath;
std::string Application::version = "1.0";
int Screen::sleepTimeout = 0;
int Screen::width = 1280;
int Screen::height = 720;

namespace {
// Shutdown leaves systems and hooks in place, so registrations outlive an Init/Shutdown cycle and
// need not be repeated. The system pointers are not owned here: a system must be removed before it
// is destroyed.
struct State {
    bool initialized = false;
    EngineOptions options;
    std::unique_ptr<Platform> platform;
    std::vector<EngineSystem*> systems;
    std::vector<std::function<void(bool)>> hooks;
    // Game time, in seconds, that no fixed step has consumed yet; the remainder carries over to
    // the next frame.
    double fixedAccumulator = 0;
    int64_t frames = 0;
    bool quit = false;
    bool quitDone = false;
    bool paused = false;
    std::string requestedScreenshot;
};
// Built on the first call, so AddSystem and AddLifecycleHook work before Init, even from static
// initialisers.
State& S() {
    static State s;
    return s;
}
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

// Calling it on a running engine shuts that one down first. If the platform fails to start, the
// engine stays uninitialised with no platform, and the error text is written only when the caller
// gave a place for it.
bool Engine::Init(const EngineOptions& options, std::string* error) {
    auto& s = S();
    if (s.initialized) Shutdown();
    s.options = options;
    s.platform = options.headless ? CreateNullPlatform() : CreateSdlPlatform();
    std::string err;
    if (!s.platform->Init(options, &err)) {
        if (error) *error = err;
        s.platform.reset();
        return false;
    }
    if (!options.dataDir.empty()) PlayerPrefs::SetDataDir(options.dataDir);
    Application::isHeadless = options.headless;
    Screen::width = options.width;
    Screen::height = options.height;
    Random::InitState(options.seed);
    Time::Reset();
    s.fixedAccumulator = 0;
    s.frames = 0;
    s.quit = s.quitDone = s.paused = false;
    s.initialized = true;
    return true;
}

void Engine::Shutdown() {
    auto& s = S();
    if (!s.initialized) return;
    // Walks a copy, because a system may call RemoveSystem from OnShutdown. Systems go first,
    // while the world, the scheduler and the platform still exist.
    for (auto* sys : std::vector<EngineSystem*>(s.systems)) sys->OnShutdown();
    World::Get().DestroyAll();
    Scheduler::Get().Clear();
    SceneManager::Reset();
    if (s.platform) s.platform->Shutdown();
    s.platform.reset();
    s.initialized = false;
}

bool Engine::initialized() { return S().initialized; }
const EngineOptions& Engine::options() { return S().options; }
Platform* Engine::platform() { return S().platform.get(); }

void Engine::AddSystem(EngineSystem* system) {
    auto& v = S().systems;
    // Adding the same system twice has no effect, so it cannot run twice in a phase.
    if (std::find(v.begin(), v.end(), system) != v.end()) return;
    v.push_back(system);
    // The stable sort keeps systems of equal Order in the sequence they were added. Order is read
    // only here, so a value that changes later has no effect until another system is added.
    std::stable_sort(v.begin(), v.end(), [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
}

void Engine::RemoveSystem(EngineSystem* system) {
    auto& v = S().systems;
    v.erase(std::remove(v.begin(), v.end(), system), v.end());
}

void Engine::Step() {
    auto& s = S();
    World& world = World::Get();
    Scheduler& sched = Scheduler::Get();
    FrameProfiler::Mark(FramePhase::Input);
    if (s.platform) {
        s.platform->PollEvents();
        if (s.platform->quitRequested) s.quit = true;
    }
    float delta = s.platform ? s.platform->NextFrameDelta() : s.options.headlessFrameDelta;
    // A paused frame still runs in full, but with a delta of zero, unless the application runs in
    // the background.
    if (s.paused && !Application::runInBackground) delta = 0;
    Time::BeginFrame(delta);
    // Index loops: a system may add or remove systems while it runs.
    for (size_t i = 0; i < s.systems.size(); ++i) s.systems[i]->BeginFrame();

    FrameProfiler::Mark(FramePhase::Starts);
    world.RunPendingStarts();

    if (Time::fixedDeltaTime > 0) {
        s.fixedAccumulator += Time::deltaTime;
        int steps = 0;
        double base = Time::time - Time::deltaTime;
        // The time of the last fixed step: the frame's start minus what was left over then. With a
        // start of 1.00, a leftover of 0.01, a delta of 0.03 and a step of 0.02, this is 0.99, and
        // the two steps land on 1.01 and 1.03.
        double stepTime = base - (s.fixedAccumulator - Time::deltaTime);
        // The small tolerance keeps rounding error from pushing a step that is due into the next
        // frame; the accumulator may then end a hair below zero.
        while (s.fixedAccumulator + 1e-7 >= Time::fixedDeltaTime) {
            // Eight steps may run; a ninth that is due clears the accumulator instead. With a step
            // of 0.02 and 0.20 waiting, 0.16 is simulated and 0.04 dropped.
            if (steps++ >= kMaxFixedStepsPerFrame) {
                s.fixedAccumulator = 0;  // drop the backlog rather than spiral
                break;
            }
            s.fixedAccumulator -= Time::fixedDeltaTime;
            stepTime += Time::fixedDeltaTime;
            Time::fixedTime = static_cast<float>(stepTime);
            FrameProfiler::Mark(FramePhase::FixedUpdate);
            world.RunFixedUpdate();
            FrameProfiler::Mark(FramePhase::Physics);
            for (size_t i = 0; i < s.systems.size(); ++i) s.systems[i]->FixedStep(Time::fixedDeltaTime);
            FrameProfiler::Mark(FramePhase::FixedRoutines);
            sched.RunFixedPhase();
            FrameProfiler::Mark(FramePhase::Starts);
            // Components created during this step get their Start before the next step's
            // FixedUpdate.
            world.RunPendingStarts();
        }
    }

    world.RunPendingStarts();
    FrameProfiler::Mark(FramePhase::Update);
    world.RunUpdate();
    FrameProfiler::Mark(FramePhase::Routines);
    sched.RunUpdatePhase();
    FrameProfiler::Mark(FramePhase::Systems);
    for (size_t i = 0; i < s.systems.size(); ++i) s.systems[i]->Update();
    FrameProfiler::Mark(FramePhase::LateUpdate);
    world.RunLateUpdate();
    FrameProfiler::Mark(FramePhase::Systems);
    for (size_t i = 0; i < s.systems.size(); ++i) s.systems[i]->LateUpdate();

    FrameProfiler::Mark(FramePhase::RenderWorld);
    if (s.platform) s.platform->BeginRender();
    for (size_t i = 0; i < s.systems.size(); ++i) s.systems[i]->Render();
    // The last frame: the one --frames counts to, or the one that asked to quit.
    if (s.platform && !s.options.screenshot.empty() && (s.frames + 1 == s.options.frames || s.quit)) {
        if (!s.platform->SaveScreenshot(s.options.screenshot))
            Log::Error("[Engine] Could not write screenshot " + s.options.screenshot);
    }
    if (s.platform && !s.requestedScreenshot.empty()) {
        if (!s.platform->SaveScreenshot(s.requestedScreenshot))
            Log::Error("[Engine] Could not write screenshot " + s.requestedScreenshot);
        // Cleared even when the write failed, so a request is tried once and not again each frame.
        s.requestedScreenshot.clear();
    }
    if (s.platform) s.platform->Present();

    FrameProfiler::Mark(FramePhase::EndOfFrame);
    sched.RunEndOfFramePhase();
    // Destruction waits until the end-of-frame routines have run, and the scene change comes after
    // both.
    world.FlushDestroyed();
    SceneManager::Process();
    // Counts completed frames, which is why the screenshot test above adds one: with a limit of
    // 10, the tenth Step sees 9 here.
    ++s.frames;
    FrameProfiler::Mark(FramePhase::Idle);
}

int Engine::Run() {
    auto& s = S();
    while (!s.quit) {
        // A negative limit means no limit, and zero runs no frame. Frames already stepped since
        // Init count towards it.
        if (s.options.frames >= 0 && s.frames >= s.options.frames) break;
        Step();
    }
    ApplicationQuit();
    return 0;
}

void Engine::Quit() { S().quit = true; }
bool Engine::quitRequested() { return S().quit; }

void Engine::SetPaused(bool paused) {
    auto& s = S();
    if (s.paused == paused) return;
    s.paused = paused;
    Application::isFocused = !paused;
    World::Get().ApplicationPause(paused);
    if (paused) {
        // A phone app can be killed in the background: keep what was written.
        PlayerPrefs::Save();
        // Hooks hear about going to the background only, not about coming back; false tells them
        // that this is not a quit.
        for (auto& h : s.hooks) h(false);
    }
}

void Engine::ApplicationQuit() {
    auto& s = S();
    if (s.quitDone) return;
    // Set before the callbacks, so a callback that calls ApplicationQuit again returns at once.
    s.quitDone = true;
    World::Get().ApplicationQuit();
    for (auto& h : s.hooks) h(true);
    // Saved last, so preferences written by the components or hooks while quitting are kept.
    PlayerPrefs::Save();
}

void Engine::AddLifecycleHook(std::function<void(bool)> fn) { S().hooks.push_back(std::move(fn)); }

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::StepSeconds(float seconds) {
    float dt = S().options.headlessFrameDelta;
    // Rounds to the nearest whole frame: 0.25 seconds at 1/60 gives about 15.5, cut to 15. The
    // count rests on headlessFrameDelta, whatever delta the platform reports.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    StepFrames(frames);
}

int64_t Engine::framesRun() { return S().frames; }

void Engine::RequestScreenshot(const std::string& path) { S().requestedScreenshot = path; }

}  // namespace engine
