#pragma once
// Counts the heap allocations of the program it is linked into: its source
// replaces the global operator new and delete (every form) and the C
// allocator's entry points (malloc, calloc, realloc, aligned_alloc,
// posix_memalign, memalign), so what C libraries (Box2D, SDL) take is
// counted too. Link it only into a benchmark or a test program, never into
// the game. Under AddressSanitizer, which owns malloc itself, only operator
// new is counted (CountsCAllocator() is false).
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define GAME_COUNTING_ALLOCATOR_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_COUNTING_ALLOCATOR_ASAN 1
#endif
#endif

class CountingAllocator {
public:
    // Since the program started: every allocation, and of them those made
    // through the C allocator directly (not through operator new).
    static uint64_t Allocations();
    static uint64_t Bytes();
    static uint64_t CAllocations();
    // Whether the C allocator's entry points are counted (not under ASan).
    static constexpr bool CountsCAllocator() {
#ifdef GAME_COUNTING_ALLOCATOR_ASAN
        return false;
#else
        return true;
#endif
    }
    // Called with the size of every allocation (not for allocations the hook
    // itself makes); nullptr stops it. For finding where allocations come from.
    using Hook = void (*)(std::size_t bytes);
    static void SetHook(Hook hook);

    // Allocations made since construction (or the last Restart).
    class Scope {
    public:
        Scope() { Restart(); }
        void Restart();
        uint64_t count() const;
        uint64_t bytes() const;
        // Of count(), those made through malloc, calloc or realloc.
        uint64_t cCount() const;

    private:
        uint64_t count_ = 0, bytes_ = 0, c_ = 0;
    };
};
