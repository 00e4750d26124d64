// A whole battle played by the test bot, headless, as fast as the machine
// allows, in this one process: boot, "Login" (the profile from a fresh data
// folder, given what a player who reached the stage owns, as `--bot play`
// does), then the stage, until a second after its result.
//
// Every figure is of the frames alone (Engine::Step): the benchmark's own
// work between frames (the crowd's top-up, the bare world) is outside them.
// Printed per case: simulated seconds per second of this thread's CPU time
// (the figure to quote on a shared machine) and per wall second, the
// frame's median, 99th percentile and mean, where the frame goes (shares of
// the frames' phases), the HUD's share, heap allocations per steady frame
// (every operator new and every malloc, calloc and realloc, the latter also
// apart; and those before the battle's result, whose frames save), and the
// physics step set against a bare Box2D world: a copy of
// the engine's world (same bodies, shapes, filter and iterations, no
// listener, no components) kept beside it and stepped as often, between the
// engine's frames, so both step in the same cache state. Before each of its
// steps the copy is fed what the engine's bodies were given before the same
// step (poses the game set, velocities, awake and enabled states, where they
// changed since the engine's previous step), as a bare program moving the
// same bodies would: left alone, the copy's bodies fall asleep and its
// bullets stand still, and it does less work than the same world does. The
// bare program's step is those Box2D calls and b2World::Step, timed
// together (the engine's phase holds the same calls in its layer). The
// copy is taken again every two seconds (its first step after a copy is not
// counted), so it holds what the battle holds. The engine's physics phase is
// split into Box2D's own step, the engine's contact listener inside it, the
// contacts delivered to the components, and the engine's layer around it;
// the components' contact hooks (the game's callbacks) are timed apart.
//
// The crowded case is a survival battle topped up to 150 live enemies and
// 200 flying bullets, held there for its measured seconds.
//
//   bench_battle [--stage 1.1] [--difficulty Normal] [--seed 1]
//                [--case stage|crowded|all] [--seconds 30 (crowded)]
//                [--units 150] [--bullets 200] (crowded)
//                [--trace-allocations]  (the call sites of steady-frame allocations)
//                [--trace-all-allocations]  (the same, with the frames that made objects)
//                [--steady-after 1]  (seconds before frames count as steady)
#include <execinfo.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "battle/BaseBullet.h"
#include "battle/BattleStartOptions.h"
#include "battle/GameController.h"
#include "battle/PoolingController.h"
#include "bench/support/BareWorld.h"
#include "bench/support/CountingAllocator.h"
#include "bot/BattleBot.h"
#include "bot/BotProgress.h"
#include "bot/SurvivalProgress.h"
#include "data/GameData.h"
#include "data/MapUtils.h"
#include "data/ProfileManager.h"
#include "engine/core/Core.h"
#include "engine/core/FrameProfiler.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "survival/HudSurvivalGuide.h"
#include "survival/SurvivalModeController.h"
#include "survival/SurvivalUnitBridge.h"

namespace {

using Clock = std::chrono::steady_clock;

// This thread's CPU time: what the frames cost whatever else the machine runs.
double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}
double UsSince(Clock::time_point t0) { return std::chrono::duration<double, std::micro>(Clock::now() - t0).count(); }

// The engine's contact listener, timed: put in front of it in the world.
class TimedListener final : public b2ContactListener {
public:
    b2ContactListener* inner = nullptr;
    double us = 0;
    void BeginContact(b2Contact* c) override {
        const auto t0 = Clock::now();
        inner->BeginContact(c);
        us += UsSince(t0);
    }
    void EndContact(b2Contact* c) override {
        const auto t0 = Clock::now();
        inner->EndContact(c);
        us += UsSince(t0);
    }
    void PreSolve(b2Contact* c, const b2Manifold* m) override { inner->PreSolve(c, m); }
    void PostSolve(b2Contact* c, const b2ContactImpulse* i) override { inner->PostSolve(c, i); }
    // Puts itself in front of the world's listener (again, after a new world).
    void Wrap(b2World* w) {
        b2ContactListener* current = w->GetContactManager().m_contactListener;
        if (current == this) return;
        inner = current;
        w->SetContactListener(this);
    }
};

// ---------------------------------------------------------------- phases

struct PhaseClock {
    std::array<double, static_cast<size_t>(engine::FramePhase::Count)> us{};
    engine::FramePhase phase = engine::FramePhase::Idle;
    Clock::time_point since = Clock::now();
    // Called right before Box2D's step (true) and right after it (false);
    // its own time is in no phase.
    void (*onStep)(bool before, void* user) = nullptr;
    void* stepUser = nullptr;

    static void Sink(engine::FramePhase next, void* user) {
        auto* self = static_cast<PhaseClock*>(user);
        const auto now = Clock::now();
        self->us[static_cast<size_t>(self->phase)] +=
            std::chrono::duration<double, std::micro>(now - self->since).count();
        const bool before = next == engine::FramePhase::PhysicsBox2D;
        const bool after = self->phase == engine::FramePhase::PhysicsBox2D && !before;
        self->phase = next;
        self->since = now;
        if (self->onStep && (before || after)) {
            self->onStep(before, self->stepUser);
            self->since = Clock::now();
        }
    }
    double Of(engine::FramePhase p) const { return us[static_cast<size_t>(p)]; }
};

// ---------------------------------------------------------------- allocation sites

// Call sites of allocations, gathered without allocating: a fixed table of
// stacks, printed at the end.
struct AllocationTrace {
    static constexpr int kDepth = 16;
    static constexpr int kSlots = 8192;
    struct Site {
        void* frames[kDepth];
        int depth = 0;
        uint64_t count = 0;
    };
    std::array<Site, kSlots> sites{};
    bool on = false;

    static AllocationTrace& Get() {
        static AllocationTrace t;
        return t;
    }
    // A frame's stacks wait here; they are kept only when the frame made no
    // object (a frame that grows a pool allocates for its new object).
    struct Raw {
        void* frames[kDepth];
        int depth = 0;
    };
    static constexpr int kFrameSlots = 4096;
    std::array<Raw, kFrameSlots> frame{};
    int frameCount = 0;

    static void Hook(size_t) {
        AllocationTrace& t = Get();
        if (!t.on || t.frameCount >= kFrameSlots) return;
        void* frames[kDepth + 2];
        const int n = backtrace(frames, kDepth + 2);
        if (n <= 2) return;
        Raw& r = t.frame[static_cast<size_t>(t.frameCount++)];
        r.depth = n - 2;
        std::memcpy(r.frames, frames + 2, sizeof(void*) * static_cast<size_t>(r.depth));
    }
    void EndFrame(bool keep) {
        if (keep)
            for (int i = 0; i < frameCount; ++i) Add(frame[static_cast<size_t>(i)]);
        frameCount = 0;
    }
    void Add(const Raw& r) {
        uint64_t h = 1469598103934665603ull;
        for (int i = 0; i < r.depth; ++i) h = (h ^ reinterpret_cast<uintptr_t>(r.frames[i])) * 1099511628211ull;
        for (int probe = 0; probe < kSlots; ++probe) {
            Site& s = sites[(h + static_cast<uint64_t>(probe)) % kSlots];
            if (s.count == 0) {
                s.depth = r.depth;
                std::memcpy(s.frames, r.frames, sizeof(void*) * static_cast<size_t>(s.depth));
            } else if (s.depth != r.depth ||
                       std::memcmp(s.frames, r.frames, sizeof(void*) * static_cast<size_t>(s.depth))) {
                continue;
            }
            ++s.count;
            return;
        }
    }
    void Print(int top) {
        std::vector<Site*> all;
        for (Site& s : sites)
            if (s.count) all.push_back(&s);
        std::sort(all.begin(), all.end(), [](Site* a, Site* b) { return a->count > b->count; });
        for (size_t i = 0; i < static_cast<size_t>(top) && i < all.size(); ++i) {
            std::printf("  -- %llu allocations from:\n", static_cast<unsigned long long>(all[i]->count));
            std::fflush(stdout);
            backtrace_symbols_fd(all[i]->frames, all[i]->depth, 1);
        }
    }
};

// ---------------------------------------------------------------- one run

struct Figures {
    std::vector<double> frameUs;  // wall time of each frame
    double wallUs = 0;            // the frames' wall time
    double cpuUs = 0;             // the frames' thread CPU time
    double simulatedSeconds = 0;
    PhaseClock phases;
    uint64_t steadyFrames = 0, steadyAllocations = 0, framesWithAllocations = 0, worstFrameAllocations = 0;
    // The same over the steady frames that made no object (grew no pool).
    uint64_t quietFrames = 0, quietAllocations = 0, quietFramesWithAllocations = 0;
    uint64_t steadyCAllocations = 0;  // of steadyAllocations, through malloc/calloc/realloc
    // The same over the steady frames before the battle's result (the
    // result's own frames save the player's progress).
    uint64_t playFrames = 0, playAllocations = 0, playFramesWithAllocations = 0;
    uint64_t steadyBytes = 0;
    double physicsSteps = 0;
    // Per step, over the steady frames' steps (the bare world's over its
    // counted steps).
    double bareStepUs = 0;       // the bare program's step: its inputs applied, then b2World::Step
    double bareInputsUs = 0;     // of which its inputs
    double engineStepUs = 0;     // the engine's whole physics phase
    double box2dInEngineUs = 0;  // Box2D's step inside it (listener and filter included)
    double listenerUs = 0;       // the engine's contact listener inside Box2D's step
    double contactsUs = 0;       // contacts delivered to the components (the engine's side)
    double hooksUs = 0;          // the components' contact hooks: the game's callbacks
    int bareSteps = 0;
    // Over the bare world's counted steps: what it was fed from the engine's
    // bodies before them (see BareWorld), and the bodies awake after them.
    BareWorld::Fed fed;
    double engineAwake = 0, bareAwake = 0;
    size_t bodies = 0, contacts = 0, units = 0, bullets = 0;
    const char* result = "none";
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

class BattleRun {
public:
    BattleRun(uint64_t seed) : folder_(MakeFolder()) {
        for (StepRecord& r : records_) {
            r.before.reserve(8192);
            r.after.reserve(8192);
        }
        lastAfter_.reserve(8192);
        bareRead_.reserve(8192);
        engine::PlayerPrefs::SetDataDir(folder_);
        GameData::ResetForTests();
        MapUtils::ResetForTests();
        ProfileManager::ResetForTests();
        engine::EngineOptions o;
        o.headless = true;
        o.seed = seed;
        engine::Engine::Init(o);
        engine::Input::Reset();
        GameScenes::RegisterAll();
    }
    ~BattleRun() {
        engine::FrameProfiler::SetSink(nullptr, nullptr);
        engine::Engine::ApplicationQuit();
        engine::Engine::Shutdown();
        engine::Input::Reset();
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::SetDataDir({});
        GameController::Reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    bool Boot() {
        engine::SceneManager::LoadNow("Boot");
        for (int i = 0; i < 600 && engine::SceneManager::ActiveSceneName() != "Login"; ++i)
            engine::Engine::StepFrames(1);
        return engine::SceneManager::ActiveSceneName() == "Login";
    }

    // Plays until a second after the result, or `maxSeconds` of game time.
    // `topUp` runs before every frame (the crowded case fills the battle).
    template <class TopUp>
    Figures Play(BattleBot& bot, double maxSeconds, TopUp&& topUp) {
        Figures f;
        engine::SceneManager::LoadNow("GamePlay");
        GameController::Reset();
        f.phases.onStep = &BattleRun::OnStep;
        f.phases.stepUser = this;
        engine::FrameProfiler::SetSink(&PhaseClock::Sink, &f.phases);
        const double start = engine::Time::time;
        const int64_t startSteps = engine::PhysicsSystem::Get().stepCount();
        const int maxFrames = static_cast<int>(maxSeconds * 60);
        int64_t measuredSteps = 0;
        double enginePhysicsUs = 0, box2dUs = 0, contactsUs = 0, hooksUs = 0;
        using P = engine::FramePhase;
        for (int i = 0; i < maxFrames && bot.framesSinceResult() < 60; ++i) {
            topUp(i);
            if (b2World* w = engine::PhysicsSystem::Get().world()) listener_.Wrap(w);
            const bool steady = engine::Time::time - start > steadyAfter;
            const double physicsBefore =
                f.phases.Of(P::Physics) + f.phases.Of(P::PhysicsBox2D) + f.phases.Of(P::Contacts);
            const double box2dBefore = f.phases.Of(P::PhysicsBox2D);
            const double contactsBefore = f.phases.Of(P::Contacts);
            const double hooksBefore = f.phases.Of(P::ContactHooks);
            const double listenerBefore = listener_.us;
            const int64_t stepsBefore = engine::PhysicsSystem::Get().stepCount();
            const uint64_t createdBefore = engine::World::Get().CreatedCount();
            CountingAllocator::Scope allocations;
            AllocationTrace::Get().on = steady && trace;
            recorded_ = 0;
            const double c0 = ThreadCpuUs();
            const auto t0 = Clock::now();
            engine::Engine::Step();
            const auto t1 = Clock::now();
            const double c1 = ThreadCpuUs();
            const uint64_t n = allocations.count(), nc = allocations.cCount(), bytes = allocations.bytes();
            const bool inPlay = bot.result() == BattleBot::Result::None;  // the result's frame is out
            AllocationTrace::Get().on = false;
            const bool madeObjects = engine::World::Get().CreatedCount() != createdBefore;
            AllocationTrace::Get().EndFrame(!madeObjects || traceAll);
            const double frameUs = std::chrono::duration<double, std::micro>(t1 - t0).count();
            f.frameUs.push_back(frameUs);
            f.wallUs += frameUs;
            f.cpuUs += c1 - c0;
            const int64_t steps = engine::PhysicsSystem::Get().stepCount() - stepsBefore;
            if (steady) {
                ++f.steadyFrames;
                f.steadyAllocations += n;
                f.steadyCAllocations += nc;
                f.steadyBytes += bytes;
                f.framesWithAllocations += n > 0;
                f.worstFrameAllocations = std::max(f.worstFrameAllocations, n);
                if (inPlay) {
                    ++f.playFrames;
                    f.playAllocations += n;
                    f.playFramesWithAllocations += n > 0;
                }
                if (!madeObjects) {
                    ++f.quietFrames;
                    f.quietAllocations += n;
                    f.quietFramesWithAllocations += n > 0;
                }
                if (trace && n >= 20)
                    std::printf("  frame %d (%.2f s): %llu allocations\n", i, engine::Time::time - start,
                                static_cast<unsigned long long>(n));
                if (steps > 0) {
                    measuredSteps += steps;
                    enginePhysicsUs += f.phases.Of(P::Physics) + f.phases.Of(P::PhysicsBox2D) +
                                       f.phases.Of(P::Contacts) - physicsBefore;
                    box2dUs += f.phases.Of(P::PhysicsBox2D) - box2dBefore;
                    contactsUs += f.phases.Of(P::Contacts) - contactsBefore;
                    hooksUs += f.phases.Of(P::ContactHooks) - hooksBefore;
                    f.listenerUs += listener_.us - listenerBefore;
                }
                StepBare(f, static_cast<int>(steps));
            }
            if (recorded_ > 0) std::swap(lastAfter_, records_[static_cast<size_t>(recorded_ - 1)].after);
        }
        f.simulatedSeconds = engine::Time::time - start;
        f.physicsSteps = static_cast<double>(engine::PhysicsSystem::Get().stepCount() - startSteps);
        if (measuredSteps > 0) {
            const auto m = static_cast<double>(measuredSteps);
            f.engineStepUs = enginePhysicsUs / m;
            f.box2dInEngineUs = box2dUs / m;
            f.contactsUs = contactsUs / m;
            f.hooksUs = hooksUs / m;
            f.listenerUs /= m;
        }
        if (f.bareSteps > 0) {
            f.bareStepUs /= f.bareSteps;
            f.bareInputsUs /= f.bareSteps;
            f.engineAwake /= f.bareSteps;
            f.bareAwake /= f.bareSteps;
        }
        if (b2World* w = engine::PhysicsSystem::Get().world()) {
            f.bodies = static_cast<size_t>(w->GetBodyCount());
            f.contacts = static_cast<size_t>(w->GetContactCount());
        }
        f.result = bot.result() == BattleBot::Result::Won    ? "won"
                   : bot.result() == BattleBot::Result::Lost ? "lost"
                                                             : "none";
        engine::FrameProfiler::SetSink(nullptr, nullptr);
        bare_.reset();
        return f;
    }

    bool trace = false;
    bool traceAll = false;     // also the frames that made objects
    double steadyAfter = 1.0;  // seconds of the battle before frames count as steady

private:
    static std::filesystem::path MakeFolder() {
        std::string t = (std::filesystem::temp_directory_path() / "bench-battle-XXXXXX").string();
        if (!mkdtemp(t.data())) return std::filesystem::temp_directory_path() / "bench-battle";
        return t;
    }

    // The engine's bodies right before and right after Box2D's step (from
    // the phase sink, inside the frame: into vectors that have room). The
    // copy's bodies are read the same way before its step, so that both
    // steps start with their bodies just read.
    static void OnStep(bool before, void* user) {
        auto* self = static_cast<BattleRun*>(user);
        engine::PhysicsSystem* sys = engine::PhysicsSystem::Instance();
        b2World* w = sys ? sys->world() : nullptr;
        if (!w || self->recorded_ >= kRecordedSteps) return;
        StepRecord& r = self->records_[static_cast<size_t>(self->recorded_)];
        if (before) {
            BareWorld::Record(w, r.before);
        } else {
            BareWorld::Record(w, r.after);
            ++self->recorded_;
        }
    }

    // The bare world steps as often as the engine's did this frame, between
    // frames, each step fed first with what the engine's bodies were given
    // before the same step. Copied again every two seconds of steady frames,
    // from the engine's world as the frame left it; the copy's first step,
    // in the next frame (it builds its contacts, with the copy still in
    // cache), is not counted.
    void StepBare(Figures& f, int steps) {
        b2World* w = engine::PhysicsSystem::Get().world();
        if (!w || engine::Time::fixedDeltaTime <= 0 || steps <= 0) return;
        const bool wasOn = AllocationTrace::Get().on;
        AllocationTrace::Get().on = false;
        const float dt = engine::Time::fixedDeltaTime;
        if (!bare_ || ++bareFrames_ >= 120) {
            bare_ = std::make_unique<BareWorld>(w);
            bareFrames_ = 0;
            bareFresh_ = true;
        } else {
            for (int k = 0; k < std::min(steps, recorded_); ++k) {
                const auto& before = records_[static_cast<size_t>(k)].before;
                const auto& after = k == 0 ? lastAfter_ : records_[static_cast<size_t>(k - 1)].after;
                const BareWorld::Fed fed = bare_->Feed(before, after);
                // Read as the engine's bodies were just before their step.
                BareWorld::Record(bare_->world(), bareRead_, false);
                const auto t0 = Clock::now();
                bare_->Apply();
                const auto t1 = Clock::now();
                bare_->Step(dt);
                const double us = UsSince(t0);
                if (bareFresh_) {
                    bareFresh_ = false;
                    continue;
                }
                f.bareStepUs += us;
                f.bareInputsUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
                ++f.bareSteps;
                f.fed.moved += fed.moved;
                f.fed.velocities += fed.velocities;
                f.fed.woken += fed.woken;
                f.fed.slept += fed.slept;
                f.fed.enabled += fed.enabled;
                f.fed.disabled += fed.disabled;
                f.engineAwake += BareWorld::AwakeBodies(records_[static_cast<size_t>(k)].after);
                f.bareAwake += bare_->AwakeBodies();
            }
        }
        AllocationTrace::Get().on = wasOn;
    }

    static constexpr int kRecordedSteps = 8;
    struct StepRecord {
        std::vector<BareWorld::BodyState> before, after;
    };
    std::array<StepRecord, kRecordedSteps> records_;
    std::vector<BareWorld::BodyState> lastAfter_;  // after the last step of an earlier frame
    std::vector<BareWorld::BodyState> bareRead_;
    int recorded_ = 0;  // this frame's steps recorded
    bool bareFresh_ = false;

    TimedListener listener_;
    std::unique_ptr<BareWorld> bare_;
    int bareFrames_ = 0;
    std::filesystem::path folder_;
};

// `target`: the speed wanted, simulated seconds per CPU second.
void Report(const char* name, const Figures& f, double target) {
    const double frames = static_cast<double>(f.frameUs.size());
    if (frames == 0) {
        std::printf("%s: no frames\n", name);
        return;
    }
    using P = engine::FramePhase;
    // Shares of the frames' time: the idle phase (between frames) is the
    // benchmark's own work.
    double total = 0;
    for (size_t p = 0; p < f.phases.us.size(); ++p)
        if (p != static_cast<size_t>(P::Idle)) total += f.phases.us[p];
    auto share = [&](std::initializer_list<P> ps) {
        double s = 0;
        for (P p : ps) s += f.phases.Of(p);
        return total > 0 ? 100.0 * s / total : 0.0;
    };
    const double frameMean = f.wallUs / frames;
    const double stepsPerFrame = f.physicsSteps / frames;
    const double barePerFrame = f.bareStepUs * stepsPerFrame;
    const double cpuMean = f.cpuUs / frames;
    std::printf("== %s (%s, %.0f simulated s, %zu frames)\n", name, f.result, f.simulatedSeconds, f.frameUs.size());
    std::printf("  speed              %8.1f simulated s per CPU s, %.1f per wall s (the frames only; target >= %.0f)\n",
                f.cpuUs > 0 ? f.simulatedSeconds / (f.cpuUs * 1e-6) : 0.0,
                f.wallUs > 0 ? f.simulatedSeconds / (f.wallUs * 1e-6) : 0.0, target);
    std::printf("  frame              CPU mean %.1f us; wall median %.1f us, p99 %.1f us, mean %.1f us\n", cpuMean,
                Percentile(f.frameUs, 0.5), Percentile(f.frameUs, 0.99), frameMean);
    std::printf(
        "  where              physics %.1f%% (Box2D %.1f, contacts delivered %.1f, the game's contact callbacks %.1f), "
        "logic %.1f%% (update %.1f, "
        "fixed %.1f, late %.1f, routines %.1f, starts %.1f), systems %.1f%%, world render %.1f%%, end of frame "
        "%.1f%%, input %.1f%%\n",
        share({P::Physics, P::PhysicsBox2D, P::Contacts, P::ContactHooks}), share({P::PhysicsBox2D}),
        share({P::Contacts}), share({P::ContactHooks}),
        share({P::Update, P::FixedUpdate, P::LateUpdate, P::Routines, P::FixedRoutines, P::Starts}), share({P::Update}),
        share({P::FixedUpdate}), share({P::LateUpdate}), share({P::Routines, P::FixedRoutines}), share({P::Starts}),
        share({P::Systems}), share({P::RenderWorld}), share({P::EndOfFrame}), share({P::Input}));
    std::printf("  HUD share          %.1f%% (layout and drawing %.1f%%, pointers %.1f%%)\n",
                share({P::RenderUI, P::UIEvents}), share({P::RenderUI}), share({P::UIEvents}));
    const double steady = static_cast<double>(f.steadyFrames);
    std::printf(
        "  allocations        %.2f per steady frame, %.0f bytes (%llu in %llu frames, %llu of them malloc/calloc/"
        "realloc; %llu frames allocate, worst %llu)\n",
        f.steadyFrames ? static_cast<double>(f.steadyAllocations) / steady : 0.0,
        f.steadyFrames ? static_cast<double>(f.steadyBytes) / steady : 0.0,
        static_cast<unsigned long long>(f.steadyAllocations), static_cast<unsigned long long>(f.steadyFrames),
        static_cast<unsigned long long>(f.steadyCAllocations), static_cast<unsigned long long>(f.framesWithAllocations),
        static_cast<unsigned long long>(f.worstFrameAllocations));
    std::printf(
        "  without new objects %.2f per frame (%llu in %llu frames that made no object; %llu of them allocate)\n",
        f.quietFrames ? static_cast<double>(f.quietAllocations) / static_cast<double>(f.quietFrames) : 0.0,
        static_cast<unsigned long long>(f.quietAllocations), static_cast<unsigned long long>(f.quietFrames),
        static_cast<unsigned long long>(f.quietFramesWithAllocations));
    std::printf("  before the result  %.2f per frame (%llu in %llu steady frames; %llu of them allocate)\n",
                f.playFrames ? static_cast<double>(f.playAllocations) / static_cast<double>(f.playFrames) : 0.0,
                static_cast<unsigned long long>(f.playAllocations), static_cast<unsigned long long>(f.playFrames),
                static_cast<unsigned long long>(f.playFramesWithAllocations));
    const double box2dOwn = f.box2dInEngineUs - f.listenerUs;
    const double layer = f.engineStepUs - f.box2dInEngineUs - f.contactsUs;
    std::printf(
        "  physics step       engine %.1f us = Box2D %.1f (its own %.1f + the engine's listener %.1f) + contacts "
        "delivered %.1f + the engine's layer %.1f; the game's contact callbacks %.1f more; bare world %.1f us = Box2D "
        "%.1f + its inputs %.1f (%d steps): engine / bare %.2f (target <= 1.30), with the callbacks %.2f\n",
        f.engineStepUs, f.box2dInEngineUs, box2dOwn, f.listenerUs, f.contactsUs, layer, f.hooksUs, f.bareStepUs,
        f.bareStepUs - f.bareInputsUs, f.bareInputsUs, f.bareSteps,
        f.bareStepUs > 0 ? f.engineStepUs / f.bareStepUs : 0.0,
        f.bareStepUs > 0 ? (f.engineStepUs + f.hooksUs) / f.bareStepUs : 0.0);
    const double counted = f.bareSteps > 0 ? static_cast<double>(f.bareSteps) : 1.0;
    std::printf(
        "  bare world fed     per step: %.1f bodies moved, %.1f velocities set, %.1f woken, %.1f put to sleep, %.2f "
        "enabled, %.2f disabled; awake after a step: engine %.1f, bare %.1f\n",
        f.fed.moved / counted, f.fed.velocities / counted, f.fed.woken / counted, f.fed.slept / counted,
        f.fed.enabled / counted, f.fed.disabled / counted, f.engineAwake, f.bareAwake);
    std::printf("  frame / bare       %.2f (whole frame's wall time against the bare physics of a frame, %.2f steps)\n",
                barePerFrame > 0 ? frameMean / barePerFrame : 0.0, stepsPerFrame);
    std::printf("  world at the end   %zu bodies, %zu contacts\n", f.bodies, f.contacts);
    std::fflush(stdout);
}

// ---------------------------------------------------------------- crowded

// Keeps the survival battle at `units` live enemies and `bullets` flying
// enemy bullets: enemies from the wave's own kinds taken through the
// survival bridge and put on the ground around the hero, bullets from the
// enemies' rifle pool fired across the arena.
class Crowd {
public:
    Crowd(int units, int bullets) : wantUnits_(units), wantBullets_(bullets) {}

    void TopUp() {
        GameController* gc = GameController::Exists() ? GameController::Instance()
                                                      : engine::World::Get().FindObjectOfType<GameController>();
        auto* mode = dynamic_cast<SurvivalModeController*>(gc ? gc->modeController.get() : nullptr);
        if (!gc || !mode) return;
        // The survival guide waits for a press the bot does not make yet:
        // its start button is pressed here.
        if (!gc->IsGameStarted()) {
            if (++waited_ % 60 == 0)
                if (auto* guide = engine::World::Get().FindObjectOfType<HudSurvivalGuide>(true);
                    guide && guide->buttonStart)
                    guide->buttonStart->onClick.Invoke();
            return;
        }
        if (!gc->Player()) return;
        const engine::Vector3 hero = gc->Player()->transform()->position();
        gc->CopyUnits(units_);
        int live = 0;
        for (auto& r : units_)
            if (r && !r->isDead && r.get() != gc->Player() && r->gameObject()->activeInHierarchy()) ++live;
        // A few a frame, as a wave brings them in.
        for (int n = live; n < wantUnits_ && n < live + 5 && added_ < wantUnits_ * 4; ++n) {
            BaseUnit* u = mode->TakeEnemy(0);
            if (!u) break;
            ++added_;
            const float side = (added_ % 2) ? 1.0f : -1.0f;
            const float x = hero.x + side * (3.0f + static_cast<float>(added_ % 75) * 0.25f);
            u->Active(0, 1, {x, hero.y + 1.0f});
            SurvivalUnitBridge::SetSpawnFlags(u, true, false, false);
            // Their far sensors stay off: 150 of them over one another make
            // every pair a contact, which no wave does.
            SurvivalUnitBridge::ActiveSensor(u, false);
            SurvivalUnitBridge::Face(u, side < 0);
            gc->AddUnit(u->gameObject(), u);
        }
        PoolingController* pools = PoolingController::Exists()
                                       ? PoolingController::Instance()
                                       : engine::World::Get().FindObjectOfType<PoolingController>();
        if (!pools) return;
        std::erase_if(bullets_,
                      [](const engine::Ref<BaseBullet>& b) { return !b || !b->gameObject()->activeInHierarchy(); });
        if (!launch_) launch_ = engine::GameObject::Create("Crowd Launcher");
        for (int k = 0; k < 10 && static_cast<int>(bullets_.size()) < wantBullets_; ++k) {
            BaseBullet* b = TakeBullet();
            if (!b) break;
            const float side = (shots_++ % 2) ? 1.0f : -1.0f;
            engine::Transform* from = launch_->transform();
            from->SetPosition({hero.x + side * 12.0f, hero.y + 0.5f + static_cast<float>(shots_ % 5) * 0.3f, 0});
            from->SetRotation(side > 0 ? 180.0f : 0.0f);
            b->Active(nullptr, from, 10.0f, pools->groupBullet.get());
            bullets_.emplace_back(b);
        }
    }
    int liveBullets() const { return static_cast<int>(bullets_.size()); }

private:
    // An enemy rifle's bullet: one put away since, or a new one.
    BaseBullet* TakeBullet() {
        for (auto& r : made_)
            if (r && !r->gameObject()->activeSelf() && std::find(bullets_.begin(), bullets_.end(), r) == bullets_.end())
                return r.get();
        engine::TemplateRef tpl;
        tpl.path = "Gun Enemy/bullet_enemy_rifle";
        engine::GameObject* go = tpl.Instantiate();
        BaseBullet* b = go ? go->GetComponent<BaseBullet>() : nullptr;
        if (b) made_.emplace_back(b);
        return b;
    }

    int wantUnits_, wantBullets_;
    int added_ = 0, shots_ = 0, waited_ = 0;
    std::vector<engine::Ref<BaseUnit>> units_;
    std::vector<engine::Ref<BaseBullet>> bullets_, made_;
    engine::Ref<engine::GameObject> launch_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string stage = "1.1", difficulty = "Normal", which = "all";
    uint64_t seed = 1;
    double crowdedSeconds = 30;
    bool trace = false, traceAll = false;
    double steadyAfter = 1.0;
    int units = 150, bullets = 200;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--stage")
            stage = next();
        else if (a == "--difficulty")
            difficulty = next();
        else if (a == "--seed")
            seed = std::strtoull(next().c_str(), nullptr, 10);
        else if (a == "--case")
            which = next();
        else if (a == "--seconds")
            crowdedSeconds = std::atof(next().c_str());
        else if (a == "--units")
            units = std::atoi(next().c_str());
        else if (a == "--bullets")
            bullets = std::atoi(next().c_str());
        else if (a == "--steady-after")
            steadyAfter = std::atof(next().c_str());
        else if (a == "--trace-allocations")
            trace = true;
        else if (a == "--trace-all-allocations")
            trace = traceAll = true;
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    setenv("GAME_LOG_QUIET", "1", 0);
    if (trace) {
        void* warm[4];
        backtrace(warm, 4);  // its first call loads what it needs
        CountingAllocator::SetHook(&AllocationTrace::Hook);
    }

    if (which == "stage" || which == "all") {
        BattleRun run(seed);
        run.trace = trace;
        run.traceAll = traceAll;
        run.steadyAfter = steadyAfter;
        if (!run.Boot()) return 1;
        BattleStartOptions::Apply(stage, difficulty, "");
        BotProgress::ApplyToCurrentStage();
        BattleBot bot({});
        bot.Attach();
        const Figures f = run.Play(bot, 600, [](int) {});
        bot.Detach();
        Report(("stage " + stage + " " + difficulty).c_str(), f, 300);
    }
    if (which == "crowded" || which == "all") {
        BattleRun run(seed);
        run.trace = trace;
        run.traceAll = traceAll;
        run.steadyAfter = steadyAfter;
        if (!run.Boot()) return 1;
        BattleStartOptions::Apply("", "", "survival");
        SurvivalProgress::ApplyToSurvival();
        BattleBot::Options o;
        o.idle = true;  // the crowd is the load; a moving hero would leave it
        BattleBot bot(o);
        bot.Attach();
        Crowd crowd(units, bullets);
        const Figures f = run.Play(bot, crowdedSeconds, [&](int) { crowd.TopUp(); });
        bot.Detach();
        Report(
            ("crowded survival: " + std::to_string(units) + " units, " + std::to_string(bullets) + " bullets").c_str(),
            f, 10);
    }
    if (trace) AllocationTrace::Get().Print(AllocationTrace::kSlots);
    return 0;
}
