// Routines, delayed calls and their frames are kept and used again once
// finished: what a reused one carries over from its last user is a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Scheduler.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Component {
public:
    int ticks = 0;
    Coroutine Tick(int times) {
        for (int i = 0; i < times; ++i) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Coroutine Nested(std::shared_ptr<int> token) {
        co_await Tick(2);
        ++*token;
    }
};

class RoutineReuseTest : public EngineFixture {};

TEST_F(RoutineReuseTest, AReusedRoutineIsNotReachedThroughTheOldId) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    struct Case {
        const char* what;
        bool stopFirst;  // stopped by hand, or run to its end
    };
    for (const Case c : {Case{"stopped", true}, Case{"finished", false}}) {
        host->ticks = 0;
        CoroutineId old = host->StartCoroutine(host->Tick(c.stopFirst ? 100 : 1));
        if (c.stopFirst) host->StopCoroutine(old);
        Frames(3);  // swept: its slot waits for the next routine
        ASSERT_FALSE(Scheduler::Get().IsRunning(old)) << c.what;
        const int before = host->ticks;
        CoroutineId next = host->StartCoroutine(host->Tick(10));
        EXPECT_NE(next, old) << c.what;
        host->StopCoroutine(old);  // must not reach the new one
        Frames(2);
        EXPECT_TRUE(Scheduler::Get().IsRunning(next)) << c.what;
        EXPECT_EQ(host->ticks, before + 3) << c.what;
        host->StopCoroutine(next);
        Frames(1);
    }
}

TEST_F(RoutineReuseTest, NestedRoutinesRunAgainAfterTheirFramesAreReused) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    auto token = std::make_shared<int>(0);
    for (int round = 0; round < 5; ++round) {
        host->StartCoroutine(host->Nested(token));
        Frames(4);
        EXPECT_EQ(*token, round + 1);
    }
    EXPECT_EQ(token.use_count(), 1) << "a finished routine's frame let go of what it held";
}

TEST_F(RoutineReuseTest, DelayedCallsLetGoOfWhatTheyHoldAndKeepTheirNames) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    auto token = std::make_shared<int>(0);
    const std::string longName = "a name longer than any short string";

    // A call that ran, one cancelled, and a repeating one that cancels itself.
    host->Invoke("ran", 0, [token] { ++*token; });
    host->Invoke("cancelled", 0.5f, [token] { *token += 100; });
    host->CancelInvoke("cancelled");
    int repeats = 0;
    host->InvokeRepeating("self", 0, 0.1f, [token, host, &repeats] {
        ++repeats;
        host->CancelInvoke("self");
    });
    Frames(30);
    EXPECT_EQ(*token, 1);
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(token.use_count(), 1) << "finished and cancelled calls keep nothing alive";

    // Reused calls under a long name: found, repeated and cancelled by it.
    int fired = 0;
    host->InvokeRepeating(longName, 0, 0.1f, [&fired] { ++fired; });
    EXPECT_TRUE(host->IsInvoking(longName));
    EXPECT_FALSE(host->IsInvoking("ran"));
    Frames(31);
    EXPECT_GE(fired, 4);
    host->CancelInvoke(longName);
    const int before = fired;
    Frames(30);
    EXPECT_EQ(fired, before);
    EXPECT_FALSE(host->IsInvoking(longName));
}

TEST(BlockPoolTest, BlocksComeBackToTheirSizeAndBigOnesGoToTheHeap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer build hands every block to the heap";
#else
    const size_t live = BlockPool::LiveBlocks();
    struct Case {
        size_t bytes, sameClassAs;
    };
    for (const Case c :
         {Case{1, 16}, Case{24, 32}, Case{200, 208}, Case{BlockPool::kMaxBlock, BlockPool::kMaxBlock - 15}}) {
        void* a = BlockPool::Allocate(c.bytes);
        EXPECT_EQ(BlockPool::LiveBlocks(), live + 1) << c.bytes;
        BlockPool::Free(a, c.bytes);
        void* b = BlockPool::Allocate(c.sameClassAs);
        EXPECT_EQ(a, b) << c.bytes << " and " << c.sameClassAs << " share a class";
        BlockPool::Free(b, c.sameClassAs);
    }
    // Blocks in use are never handed out twice, and hold what was written.
    std::vector<unsigned char*> held;
    for (int i = 0; i < 500; ++i) {
        held.push_back(static_cast<unsigned char*>(BlockPool::Allocate(48)));
        std::fill_n(held.back(), 48, static_cast<unsigned char>(i));
    }
    for (int i = 0; i < 500; ++i) EXPECT_EQ(held[static_cast<size_t>(i)][47], static_cast<unsigned char>(i));
    for (auto* p : held) BlockPool::Free(p, 48);
    void* big = BlockPool::Allocate(BlockPool::kMaxBlock + 1);
    EXPECT_EQ(BlockPool::LiveBlocks(), live);
    BlockPool::Free(big, BlockPool::kMaxBlock + 1);
#endif
}

}  // namespace
