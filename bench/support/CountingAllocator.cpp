/*
 * Replaces the program's allocation functions with ones that add to global counters and then pass
 * the request to the underlying heap. The operator new forms go through Take or TakeAligned, and
 * the C functions through CountC, which raises its own counter and then the common one. Both
 * routes call the heap under its internal names where glibc is used, so a single request is not
 * counted twice. Freeing leaves the counters alone: they only grow, and Scope measures a stretch
 * of code by subtracting an earlier reading.
 */
#include "bench/support/CountingAllocator.h"

#include <errno.h>

#include <atomic>
#include <cstdlib>
#include <new>

#ifndef GAME_COUNTING_ALLOCATOR_ASAN
// glibc's own allocator under its public names, so that the replacements
// below can hand on without counting twice.
extern "C" {
void* __libc_malloc(std::size_t n);
void* __libc_calloc(std::size_t count, std::size_t n);
void* __libc_realloc(void* p, std::size_t n);
void* __libc_memalign(std::size_t alignment, std::size_t n);
}
#define GAME_HEAP_MALLOC __libc_malloc
#define GAME_HEAP_MEMALIGN __libc_memalign
#else
// AddressSanitizer's allocator: operator new hands on to it.
#define GAME_HEAP_MALLOC std::malloc
#define GAME_HEAP_MEMALIGN std::aligned_alloc
#endif

namespace {

// These are constant-initialized, so allocations made before other static constructors run are
// counted correctly. Relaxed ordering is enough because they are plain totals that order no other
// data.
std::atomic<uint64_t> g_count{0};
std::atomic<uint64_t> g_c{0};
std::atomic<uint64_t> g_bytes{0};
std::atomic<CountingAllocator::Hook> g_hook{nullptr};
// Per thread, so a hook running on one thread does not silence it for the others.
thread_local bool t_inHook = false;

void Count(std::size_t n) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(n, std::memory_order_relaxed);
    // The pointer is loaded once, so a concurrent SetHook(nullptr) cannot clear it between test
    // and call. The flag stops endless recursion when the hook allocates; such allocations still
    // enter the totals.
    if (CountingAllocator::Hook h = g_hook.load(std::memory_order_relaxed); h && !t_inHook) {
        t_inHook = true;
        h(n);
        t_inHook = false;
    }
}

// Has no caller under AddressSanitizer, hence the attribute.
[[maybe_unused]] void CountC(std::size_t n) {
    g_c.fetch_add(1, std::memory_order_relaxed);
    Count(n);
}

void* Take(std::size_t n) {
    Count(n);
    // operator new must return a non-null pointer even for zero bytes, which malloc does not
    // promise, so one byte is requested. The byte total still records 0.
    return GAME_HEAP_MALLOC(n ? n : 1);
}

// The sanitizer branch rounds the size up: 40 bytes at alignment 32 become (40 + 31) / 32 * 32 =
// 64, and 0 bytes become 32. The count keeps the size the caller asked for.
void* TakeAligned(std::size_t n, std::align_val_t al) {
    Count(n);
    const auto a = static_cast<std::size_t>(al);
#ifdef GAME_COUNTING_ALLOCATOR_ASAN
    // aligned_alloc wants a size that is a multiple of the alignment.
    return GAME_HEAP_MEMALIGN(a, ((n ? n : 1) + a - 1) / a * a);
#else
    return GAME_HEAP_MEMALIGN(a, n ? n : 1);
#endif
}

}  // namespace

uint64_t CountingAllocator::Allocations() { return g_count.load(std::memory_order_relaxed); }
uint64_t CountingAllocator::Bytes() { return g_bytes.load(std::memory_order_relaxed); }
uint64_t CountingAllocator::CAllocations() { return g_c.load(std::memory_order_relaxed); }
void CountingAllocator::SetHook(Hook hook) { g_hook.store(hook, std::memory_order_relaxed); }

// The three totals are read one after another and cover all threads, so allocations made elsewhere
// meanwhile also show up in the scope.
void CountingAllocator::Scope::Restart() {
    count_ = Allocations();
    bytes_ = Bytes();
    c_ = CAllocations();
}
uint64_t CountingAllocator::Scope::count() const { return Allocations() - count_; }
uint64_t CountingAllocator::Scope::bytes() const { return Bytes() - bytes_; }
uint64_t CountingAllocator::Scope::cCount() const { return CAllocations() - c_; }

#ifndef GAME_COUNTING_ALLOCATOR_ASAN
// The C allocator: counted, then glibc's. free stays glibc's own (every
// block below comes from glibc's heap).
extern "C" {
void* malloc(std::size_t n) noexcept {
    CountC(n);
    return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) noexcept {
    // The product serves only the statistics; glibc receives both factors and makes its own
    // overflow check.
    CountC(count * n);
    return __libc_calloc(count, n);
}
// Growing or moving a block is an allocation; shrinking to nothing is not.
void* realloc(void* p, std::size_t n) noexcept {
    // The whole new size is counted, not the growth: going from 100 to 150 bytes adds 150.
    if (n) CountC(n);
    return __libc_realloc(p, n);
}
void* memalign(std::size_t alignment, std::size_t n) noexcept {
    CountC(n);
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) noexcept {
    CountC(n);
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) noexcept {
    // The alignment must be a power of two no smaller than a pointer: 24 & 23 is 16, so 24 is
    // refused, while 16 & 15 is 0. Refused calls are not counted.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1))) return EINVAL;
    CountC(n);
    void* p = __libc_memalign(alignment, n);
    // Errors are reported by the return value, and the caller's pointer is left untouched.
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
}
#endif

// Turns a null result into bad_alloc, as the throwing forms must; the nothrow forms below return
// the null itself.
void* operator new(std::size_t n) {
    if (void* p = Take(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Take(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Take(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Take(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = TakeAligned(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
    if (void* p = TakeAligned(n, a)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return TakeAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept { return TakeAligned(n, a); }

// Every form can end in free, because it also accepts blocks from the aligned functions; size and
// alignment are not needed.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
