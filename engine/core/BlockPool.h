#pragma once
// Small fixed-size blocks for the engine's short-lived records (routine
// frames, delayed calls, tweens), so that starting one in a steady frame does
// not reach the heap. Requests are rounded up to 16-byte classes up to
// kMaxBlock; a freed block goes back to its class and is handed out again.
// Bigger requests go to the heap. Memory grows in chunks and is kept for the
// run: a battle's peak is what it holds afterwards.
#include <cstddef>

namespace engine {

class BlockPool {
public:
    static constexpr size_t kAlign = 16;
    static constexpr size_t kMaxBlock = 2048;

    static void* Allocate(size_t bytes);
    // `bytes` must be what was asked of Allocate.
    static void Free(void* p, size_t bytes) noexcept;

    // Blocks handed out and not given back, and chunks taken from the heap.
    static size_t LiveBlocks();
    static size_t Chunks();
};

// A standard allocator over the pool (for allocate_shared and containers).
template <class T>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(BlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { BlockPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
