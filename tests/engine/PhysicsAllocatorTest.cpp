/*
 * Checks the allocator behind the physics engine: freed blocks are kept by size class and handed
 * out again, up to a limit, and Box2D really takes its memory from it. The cache and its counters
 * are static and shared by the tests, so a test empties the cache with Trim or compares with a
 * count it read earlier. Where kKeeps is false, under the address sanitizer, the checks that need
 * kept blocks are skipped.
 */
#include "engine/physics/PhysicsAllocator.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using engine::PhysicsAllocator;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeeps = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in a nested #if because a preprocessor without __has_feature could not
// parse the call, even behind a defined() check on the same line.
constexpr bool kKeeps = false;
#else
constexpr bool kKeeps = true;
#endif
#else
constexpr bool kKeeps = true;
#endif

TEST(PhysicsAllocatorTest, FreedBlocksComeBackBySizeAndTheHeapIsLeftAlone) {
    PhysicsAllocator::Trim();
    void* a = PhysicsAllocator::Allocate(1000);
    ASSERT_NE(a, nullptr);
    std::memset(a, 0xab, 1000);  // the whole asked size is usable
    PhysicsAllocator::Free(a);
    const uint64_t before = PhysicsAllocator::HeapAllocations();
    // Any size of the same class gets the kept block back.
    void* b = PhysicsAllocator::Allocate(600);
    if (kKeeps) {
        EXPECT_EQ(b, a);
        EXPECT_EQ(PhysicsAllocator::HeapAllocations(), before);
    }
    // A larger class does not.
    void* c = PhysicsAllocator::Allocate(5000);
    EXPECT_NE(c, b);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 16, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(c) % 16, 0u);
    PhysicsAllocator::Free(b);
    PhysicsAllocator::Free(c);
    PhysicsAllocator::Free(nullptr);
    EXPECT_LE(PhysicsAllocator::CachedBytes(), PhysicsAllocator::kMaxCachedBytes);
    PhysicsAllocator::Trim();
    EXPECT_EQ(PhysicsAllocator::CachedBytes(), 0u);
}

TEST(PhysicsAllocatorTest, KeepsAFewBlocksPerSizeAndPassesHugeOnesThrough) {
    PhysicsAllocator::Trim();
    std::vector<void*> blocks;
    // Three blocks more than a class keeps, so the last frees find the class full and must not add
    // to the cache.
    for (int i = 0; i < PhysicsAllocator::kPerClass + 3; ++i) blocks.push_back(PhysicsAllocator::Allocate(200));
    for (void* p : blocks) PhysicsAllocator::Free(p);
    if (kKeeps) {
        // A request for 200 bytes is counted at its class size of 256, so the cache holds
        // kPerClass x 256 bytes.
        EXPECT_EQ(PhysicsAllocator::CachedBytes(), PhysicsAllocator::kPerClass * size_t{256});
    }
    void* huge = PhysicsAllocator::Allocate(40 << 20);  // past the largest kept class
    ASSERT_NE(huge, nullptr);
    PhysicsAllocator::Free(huge);
    if (kKeeps) {
        EXPECT_EQ(PhysicsAllocator::CachedBytes(), PhysicsAllocator::kPerClass * size_t{256});
    }
    PhysicsAllocator::Trim();
}

// A pile of touching boxes needs more than Box2D's fixed stack each step;
// once warm, its steps take nothing more from the C heap.
TEST(PhysicsAllocatorTest, ACrowdedWorldStepsWithoutNewHeapBlocks) {
    PhysicsAllocator::Link();
    const uint64_t start = PhysicsAllocator::HeapAllocations();
    b2World world({0, -10});
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2EdgeShape floor;
    floor.SetTwoSided({-200, 0}, {200, 0});
    ground->CreateFixture(&floor, 0);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    // 720 unit boxes, one unit apart from x = -30 to 29 with the lowest row resting on the floor,
    // so neighbours touch from the first step.
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 60; ++col) {
            b2BodyDef d;
            d.type = b2_dynamicBody;
            // Sleeping boxes would drop out of the solver, and the later steps would then need
            // less memory than the warm-up did.
            d.allowSleep = false;
            d.position = {static_cast<float>(col) * 1.0f - 30, 0.5f + static_cast<float>(row) * 1.0f};
            world.CreateBody(&d)->CreateFixture(&box, 1);
        }
    for (int i = 0; i < 60; ++i) world.Step(1 / 50.f, 8, 3);
    const uint64_t warm = PhysicsAllocator::HeapAllocations();
    EXPECT_GT(warm, start) << "Box2D does not reach the engine's allocator";
    for (int i = 0; i < 30; ++i) world.Step(1 / 50.f, 8, 3);
    if (kKeeps) {
        EXPECT_EQ(PhysicsAllocator::HeapAllocations(), warm);
    }
    EXPECT_GT(world.GetContactCount(), 500);
}

}  // namespace
