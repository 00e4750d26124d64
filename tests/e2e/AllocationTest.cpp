// Heap allocations, counted by the program's own operator new and C allocator.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "e2e/BotFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Core.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/WorldText.h"

namespace {

// Kept where the optimiser can't see it, so no allocation below is elided.
void* volatile g_sink = nullptr;

// The counter sees every form of operator new and of the C allocator (C
// libraries such as Box2D take their memory there); if it did not, the
// figures below (and the battle benchmark's) would prove nothing.
TEST(CountingAllocatorTest, EveryFormOfNewAndMallocIsCounted) {
    struct alignas(64) Wide {
        char bytes[128];
    };
    struct Case {
        const char* what;
        void (*allocate)();
        size_t atLeastBytes;
        bool throughC = false;
    };
    const Case cases[] = {
        {"new",
         [] {
             auto* p = new std::string(100, 'x');
             g_sink = p;
             delete p;
         },
         100},
        {"new[]",
         [] {
             auto* p = new char[300];
             g_sink = p;
             delete[] p;
         },
         300},
        {"aligned new",
         [] {
             auto* p = new Wide;
             g_sink = p;
             delete p;
         },
         128},
        {"nothrow new",
         [] {
             auto* p = new (std::nothrow) int[50];
             g_sink = p;
             delete[] p;
         },
         200},
        {"a container",
         [] {
             std::vector<double> v(1000);
             g_sink = v.data();
         },
         8000},
        {"malloc",
         [] {
             void* p = malloc(70);
             g_sink = p;
             free(p);
         },
         70, true},
        {"calloc",
         [] {
             void* p = calloc(10, 9);
             g_sink = p;
             free(p);
         },
         90, true},
        {"realloc growing a block",
         [] {
             void* p = realloc(nullptr, 16);
             g_sink = p;
             void* q = realloc(p, 4000);
             g_sink = q;
             free(q);
         },
         4016, true},
        {"posix_memalign",
         [] {
             void* p = nullptr;
             if (posix_memalign(&p, 64, 256) == 0) g_sink = p;
             free(p);
         },
         256, true},
    };
    for (const Case& c : cases) {
        // Under AddressSanitizer, which owns malloc, only operator new is counted.
        if (c.throughC && !CountingAllocator::CountsCAllocator()) continue;
        CountingAllocator::Scope scope;
        c.allocate();
        EXPECT_GE(scope.count(), 1u) << c.what;
        EXPECT_GE(scope.bytes(), c.atLeastBytes) << c.what;
        if (c.throughC) {
            EXPECT_EQ(scope.cCount(), scope.count()) << c.what;
        } else {
            EXPECT_EQ(scope.cCount(), 0u) << c.what << ": counted once, as operator new";
        }
    }
    CountingAllocator::Scope none;
    int onTheStack[16] = {};
    g_sink = onTheStack;
    EXPECT_EQ(none.count(), 0u);
}

// What a unit does every few frames (a routine, a delayed call, a tween)
// takes nothing from the heap once the first of each has been made.
class Busy : public engine::Component {
public:
    int routines = 0, calls = 0;
    engine::Coroutine Flash() {
        ++routines;
        co_await engine::NextFrame{};
        co_await engine::WaitForSeconds{0.05f};
    }
    void Update() override {
        StartCoroutine(Flash());
        Invoke("Hide", 0.02f, [this] { ++calls; });
        engine::Tween::MoveX(transform(), transform()->position().x + 1, 0.1f);
    }
};

// What the rest of a battle frame does over and over: the bot presses
// buttons and moves the stick, a damage number shows a new value, a unit
// switches animations (long names) and queues an empty one, a sound starts.
class Lively : public engine::Component {
public:
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::WorldText* number = nullptr;
    engine::AudioClipPtr clip;
    int frame = 0;
    void Update() override {
        ++frame;
        engine::Input::SetVirtualButton(engine::Input::kFire, frame % 2 == 0);
        engine::Input::SetVirtualButton(engine::Input::kJump, frame % 3 == 0);
        engine::Input::SetVirtualAxis(engine::Input::kHorizontal, frame % 4 < 2 ? 1.0f : -0.5f);
        engine::Input::SetVirtualAxis(engine::Input::kVertical, frame % 5 < 2 ? 0.0f : 0.3f);
        number->text.assign(frame % 2 ? "1250" : "87");
        skeleton->SetAnimation(0, frame % 2 ? "idle" : "shoot", frame % 2 == 1);
        skeleton->AddEmptyAnimation(0, 0.1f, 0.05f);
        if (frame % 4 == 0) engine::AudioMixer::Effects().PlayOneShot(clip);
    }
};

TEST(SteadyFrameTest, RoutinesDelayedCallsAndTweensDoNotAllocateOnceWarm) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer build hands pooled blocks to the heap so that it sees each one";
#endif
    engine::EngineOptions o;
    o.headless = true;
    ASSERT_TRUE(engine::Engine::Init(o));
    engine::SceneManager::Register("Busy", [] {
        for (int i = 0; i < 20; ++i) engine::GameObject::Create("Busy")->AddComponent<Busy>();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Lively");
            auto* l = go->AddComponent<Lively>();
            l->skeleton = go->AddComponent<engine::SkeletonAnimation>();
            l->skeleton->skeletonDataPath = "Skeletons/sample";
            l->number = go->AddComponent<engine::WorldText>();
            l->clip = engine::AudioClip::Placeholder("sfx_steady_frame");
        }
    });
    engine::SceneManager::LoadNow("Busy");
    // The pools and lists reach their size (the sound history its 256 records).
    engine::Engine::StepFrames(240);
    CountingAllocator::Scope scope;
    engine::Engine::StepFrames(120);
    const uint64_t allocations = scope.count();
    engine::Engine::Shutdown();
    EXPECT_EQ(allocations, 0u);
}

// Whole battles played by the bot, counted frame by frame once the battle has
// run for a while. A frame that makes a new object (a pool grows for a kind or
// an effect that had not been seen so often at once) may allocate for it; so
// may the few frames where something happens for the first time on an object
// (a unit's second animation track, a sound's first voice) or the profile is
// saved (a grenade thrown). Anything that allocates frame after frame (a
// text formatted, a mesh built, a list copied) shows in a large share of the
// frames and fails this.
class BattleAllocationTest : public BotFixture {
protected:
    struct Count {
        int frames = 0;            // steady frames that made no object
        int allocatingFrames = 0;  // of them, those that allocated
        uint64_t allocations = 0;
        BattleBot::Result result = BattleBot::Result::None;
    };

    Count PlayAndCount(const char* stage, const char* mode, uint64_t seed, double warmSeconds, double maxSeconds) {
        Count c;
        StartProcess(seed);
        Boot();
        if (::testing::Test::HasFatalFailure()) return c;
        EXPECT_TRUE(BattleStartOptions::Apply(stage, stage[0] ? "Normal" : "", mode));
        BotProgress::ApplyToCurrentStage();
        SurvivalProgress::ApplyToSurvival();
        BattleBot bot({});
        bot.Attach();
        engine::SceneManager::LoadNow("GamePlay");
        GameController::Reset();
        const double start = engine::Time::time;
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && bot.result() == BattleBot::Result::None; ++i) {
            const bool steady = engine::Time::time - start > warmSeconds;
            const uint64_t made = engine::World::Get().CreatedCount();
            CountingAllocator::Scope scope;
            engine::Engine::StepFrames(1);
            const uint64_t n = scope.count();
            // The frame of the result pays and saves: not a battle frame.
            if (!steady || bot.result() != BattleBot::Result::None || engine::World::Get().CreatedCount() != made)
                continue;
            ++c.frames;
            c.allocatingFrames += n > 0;
            c.allocations += n;
        }
        c.result = bot.result();
        bot.Detach();
        return c;
    }
};

TEST_F(BattleAllocationTest, SteadyBattleFramesThatMakeNoObjectAllocateAlmostNever) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer build hands pooled blocks to the heap so that it sees each one";
#endif
    struct Case {
        const char* stage;
        const char* mode;
        uint64_t seed;
        double seconds;
    };
    // Two campaign stages of different maps, and survival waves.
    const Case cases[] = {{"1.3", "", 1, 240}, {"2.5", "", 1, 240}, {"", "survival", 4, 150}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stage[0] ? k.stage : k.mode);
        const Count c = PlayAndCount(k.stage, k.mode, k.seed, 15, k.seconds);
        ASSERT_GT(c.frames, 1000) << "the battle ran its steady frames";
        if (k.stage[0]) {
            EXPECT_EQ(c.result, BattleBot::Result::Won);
        }
        // Today about one frame in forty, a few allocations each.
        EXPECT_LT(c.allocatingFrames * 20, c.frames)
            << c.allocations << " allocations in " << c.allocatingFrames << " of " << c.frames << " frames";
        EXPECT_LT(c.allocations, static_cast<uint64_t>(c.frames) / 2);
    }
}

}  // namespace
