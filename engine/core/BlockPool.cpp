#include "engine/core/BlockPool.h"

#include <algorithm>
#include <mutex>
#include <new>

namespace engine {

namespace {

constexpr size_t kClasses = BlockPool::kMaxBlock / BlockPool::kAlign;
constexpr size_t kChunkBytes = 16 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct PoolState {
    std::mutex mutex;
    FreeBlock* free[kClasses] = {};
    size_t live = 0;
    size_t chunks = 0;
};

// Never destroyed: blocks may come back during static destruction.
PoolState& State() {
    static PoolState* s = new PoolState;
    return *s;
}

size_t ClassOf(size_t bytes) { return (std::max<size_t>(bytes, 1) + BlockPool::kAlign - 1) / BlockPool::kAlign - 1; }

}  // namespace

// The sanitizer build hands every block to the heap, so a block used after
// its release is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPassThrough = true;
#else
constexpr bool kPassThrough = false;
#endif

void* BlockPool::Allocate(size_t bytes) {
    if (kPassThrough || bytes > kMaxBlock) return ::operator new(bytes);
    PoolState& s = State();
    const size_t c = ClassOf(bytes);
    std::lock_guard lock(s.mutex);
    if (!s.free[c]) {
        // A new chunk, cut into blocks of this class. Chunks stay for the run.
        const size_t size = (c + 1) * kAlign;
        const size_t count = std::max<size_t>(4, kChunkBytes / size);
        auto* chunk = static_cast<unsigned char*>(::operator new(size* count));
        for (size_t i = count; i-- > 0;) {
            auto* b = reinterpret_cast<FreeBlock*>(chunk + i * size);
            b->next = s.free[c];
            s.free[c] = b;
        }
        ++s.chunks;
    }
    FreeBlock* b = s.free[c];
    s.free[c] = b->next;
    ++s.live;
    return b;
}

void BlockPool::Free(void* p, size_t bytes) noexcept {
    if (!p) return;
    if (kPassThrough || bytes > kMaxBlock) {
        ::operator delete(p);
        return;
    }
    PoolState& s = State();
    const size_t c = ClassOf(bytes);
    std::lock_guard lock(s.mutex);
    auto* b = static_cast<FreeBlock*>(p);
    b->next = s.free[c];
    s.free[c] = b;
    --s.live;
}

size_t BlockPool::LiveBlocks() {
    PoolState& s = State();
    std::lock_guard lock(s.mutex);
    return s.live;
}

size_t BlockPool::Chunks() {
    PoolState& s = State();
    std::lock_guard lock(s.mutex);
    return s.chunks;
}

}  // namespace engine
