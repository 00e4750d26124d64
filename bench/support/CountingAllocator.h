#pragma once
// Counts the heap allocations of the program it is linked into: its source
// replaces the global operator new and delete (every form). Link it only into
// a benchmark or a test program, never into the game.
#include <cstddef>
#include <cstdint>

class CountingAllocator {
public:
    // Since the program started.
    static uint64_t Allocations();
    static uint64_t Bytes();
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

    private:
        uint64_t count_ = 0, bytes_ = 0;
    };
};
