#pragma once
// Box2D's heap: the blocks Box2D asks for beyond its own fixed stack (a big
// crowd's contact solver needs more than that stack every step) and for its
// trees and pools. Freed blocks are kept by size and handed out again, so a
// steady crowd steps without touching the C heap. Box2D reaches this
// through its allocator hooks (b2Alloc_Default / b2Free_Default), which this
// class's source defines; sanitizer builds pass every block straight to the
// C heap so use-after-free inside Box2D stays visible.
#include <cstddef>
#include <cstdint>

namespace engine {

class PhysicsAllocator {
public:
    static void* Allocate(int32_t size);
    static void Free(void* block);

    // Bytes held for reuse, and blocks taken from the C heap so far.
    static size_t CachedBytes();
    static uint64_t HeapAllocations();
    // Hands every kept block back to the C heap.
    static void Trim();
    // The hooks live in this class's source: a call from the physics system
    // keeps that source in every program that steps a world.
    static void Link();

    // A kept block per size class (powers of two from 64 bytes), at most this
    // many of each, and at most this many bytes in all.
    static constexpr int kPerClass = 4;
    static constexpr size_t kMaxCachedBytes = size_t{16} << 20;
};

}  // namespace engine
