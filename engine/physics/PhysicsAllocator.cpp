#include "engine/physics/PhysicsAllocator.h"

#include <box2d/box2d.h>

#include <cstdlib>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define GAME_PHYSICS_HEAP_PASSTHROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_PHYSICS_HEAP_PASSTHROUGH 1
#endif
#endif
#ifndef GAME_PHYSICS_HEAP_PASSTHROUGH
#define GAME_PHYSICS_HEAP_PASSTHROUGH 0
#endif

namespace engine {

namespace {

constexpr int kMinShift = 6;   // 64 bytes
constexpr int kMaxShift = 24;  // 16 MB: larger blocks are not kept
constexpr int kClasses = kMaxShift - kMinShift + 1;
constexpr int kUncached = 0xff;

// Each block starts with its size class, keeping the 16-byte alignment
// malloc gives.
struct alignas(16) Header {
    int32_t sizeClass;
};
static_assert(sizeof(Header) == 16);

struct Kept {
    void* blocks[PhysicsAllocator::kPerClass];
    int count;
};

// Plain data only: nothing here is torn down at exit, while worlds may
// still be freeing their blocks.
std::mutex g_lock;
Kept g_kept[kClasses];
size_t g_cachedBytes = 0;
uint64_t g_heapAllocations = 0;

int ClassOf(size_t size) {
    int shift = kMinShift;
    while (shift <= kMaxShift && (size_t{1} << shift) < size) ++shift;
    return shift <= kMaxShift ? shift - kMinShift : kUncached;
}

size_t BytesOf(int sizeClass) { return size_t{1} << (sizeClass + kMinShift); }

}  // namespace

void* PhysicsAllocator::Allocate(int32_t size) {
    const size_t want = size > 0 ? static_cast<size_t>(size) : 1;
    const int sizeClass = GAME_PHYSICS_HEAP_PASSTHROUGH ? kUncached : ClassOf(want);
    if (sizeClass != kUncached) {
        std::lock_guard<std::mutex> lock(g_lock);
        Kept& k = g_kept[sizeClass];
        if (k.count > 0) {
            void* block = k.blocks[--k.count];
            g_cachedBytes -= BytesOf(sizeClass);
            return static_cast<Header*>(block) + 1;
        }
    }
    const size_t bytes = sizeClass != kUncached ? BytesOf(sizeClass) : want;
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
    if (!h) return nullptr;
    h->sizeClass = sizeClass;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        ++g_heapAllocations;
    }
    return h + 1;
}

void PhysicsAllocator::Free(void* block) {
    if (!block) return;
    Header* h = static_cast<Header*>(block) - 1;
    const int sizeClass = h->sizeClass;
    if (sizeClass != kUncached && sizeClass >= 0 && sizeClass < kClasses) {
        std::lock_guard<std::mutex> lock(g_lock);
        Kept& k = g_kept[sizeClass];
        const size_t bytes = BytesOf(sizeClass);
        if (k.count < kPerClass && g_cachedBytes + bytes <= kMaxCachedBytes) {
            k.blocks[k.count++] = h;
            g_cachedBytes += bytes;
            return;
        }
    }
    std::free(h);
}

size_t PhysicsAllocator::CachedBytes() {
    std::lock_guard<std::mutex> lock(g_lock);
    return g_cachedBytes;
}

uint64_t PhysicsAllocator::HeapAllocations() {
    std::lock_guard<std::mutex> lock(g_lock);
    return g_heapAllocations;
}

void PhysicsAllocator::Trim() {
    std::lock_guard<std::mutex> lock(g_lock);
    for (Kept& k : g_kept) {
        while (k.count > 0) std::free(k.blocks[--k.count]);
    }
    g_cachedBytes = 0;
}

void PhysicsAllocator::Link() {}

}  // namespace engine

// Box2D's allocator hooks. The shared library calls them through its symbol
// table, so these take the place of its own malloc and free.
void* b2Alloc_Default(int32 size) { return engine::PhysicsAllocator::Allocate(size); }
void b2Free_Default(void* mem) { engine::PhysicsAllocator::Free(mem); }
