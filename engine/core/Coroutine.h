#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the
// engine once per frame.
//
//   engine::Coroutine Blink(Sprite* s) {
//       while (true) {
//           s->enabled = !s->enabled;
//           co_await engine::WaitForSeconds{0.5f};   // game time: stalls at timeScale 0
//       }
//   }
//   StartCoroutine(Blink(sprite));
//
// A routine runs at once up to its first co_await. It stops when it returns,
// when StopCoroutine/StopAllCoroutines is called, or when its component is
// disabled or destroyed. `co_await OtherRoutine()` runs a nested routine to its
// end first.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/BlockPool.h"

namespace engine {

class Component;

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until, While, FixedUpdate };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;                 // target time for the seconds kinds
    std::function<bool()> predicate;  // for Until / While
};

class Coroutine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames come from the block pool: routines start every frame.
        static void* operator new(std::size_t n) { return BlockPool::Allocate(n); }
        static void operator delete(void* p, std::size_t n) noexcept { BlockPool::Free(p, n); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // co_await of a nested routine: the scheduler runs it to its end first.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Id of a running routine, for StopCoroutine. 0 = none.
struct CoroutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const CoroutineId&) const = default;
};

namespace detail {
// Sets the current routine's wait; implemented by the scheduler.
void SetWait(std::coroutine_handle<Coroutine::promise_type> h, WaitKind kind, double seconds,
             std::function<bool()> pred);
}  // namespace detail

// Waits that a routine can co_await.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
        detail::SetWait(h, WaitKind::NextFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
        detail::SetWait(h, WaitKind::GameSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
        detail::SetWait(h, WaitKind::RealSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
        detail::SetWait(h, WaitKind::EndOfFrame, 0, {});
    }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) const {
        detail::SetWait(h, WaitKind::FixedUpdate, 0, {});
    }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) {
        detail::SetWait(h, WaitKind::Until, 0, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || !predicate(); }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) {
        detail::SetWait(h, WaitKind::While, 0, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
