/*
 * Drives the coroutines and delayed calls that components own. A routine is a stack of coroutine
 * frames with the innermost on top; Step resumes the top until it waits, and the phase methods
 * step those whose wait is over. Awaiters reach back in through SetWaitOfCurrent and PushNested,
 * which rely on current_ naming the routine being stepped. Stopping or cancelling may only set a
 * flag, and Sweep later moves dead entries to the spares.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {
void SetWait(std::coroutine_handle<Coroutine::promise_type> h, WaitKind kind, double seconds,
             std::function<bool()> pred) {
    Scheduler::Get().SetWaitOfCurrent(h, kind, seconds, std::move(pred));
}
}  // namespace detail

void Coroutine::await_suspend(std::coroutine_handle<promise_type> parent) {
    // The parent waits for the child: the child goes on top of the routine's
    // stack and runs at once.
    parent.promise().wait = WaitState{WaitKind::None, 0, {}};
    Scheduler::Get().PushNested(Release());
}

Scheduler& Scheduler::Get() {
    static Scheduler s;
    return s;
}

// Stores the wait in the coroutine's own promise, where Ready looks for it. Seconds become an
// absolute deadline: 2 game seconds asked at time 10 give until = 12.
void Scheduler::SetWaitOfCurrent(std::coroutine_handle<Coroutine::promise_type> h, WaitKind kind, double seconds,
                                 std::function<bool()> pred) {
    auto& w = h.promise().wait;
    w.kind = kind;
    w.predicate = std::move(pred);
    if (kind == WaitKind::GameSeconds)
        w.until = Time::time + seconds;
    else if (kind == WaitKind::RealSeconds)
        w.until = Time::unscaledTime + seconds;
    if (current_) current_->waitFrame = Time::frameCount;
}

void Scheduler::PushNested(std::coroutine_handle<Coroutine::promise_type> child) {
    if (!current_) {
        // Awaited outside the scheduler: nothing can drive it.
        child.destroy();
        return;
    }
    current_->stack.push_back(child);
    // Tells Step that the resume ended in a nested await and not in a real wait. The child is
    // resumed from Step's loop, not from here.
    current_->pendingNested = true;
}

// Frees the innermost frame first, since a child may still refer to its parent's locals. The entry
// itself stays in the list, marked finished, until Sweep takes it.
void Scheduler::Destroy(Routine& r) {
    for (auto it = r.stack.rbegin(); it != r.stack.rend(); ++it) it->destroy();
    r.stack.clear();
    r.finished = true;
}

void Scheduler::Step(Routine& r) {
    // Saved and restored because a routine may start another one, which enters Step again before
    // this one returns.
    Routine* saved = current_;
    current_ = &r;
    r.running = true;
    // While depth_ is above zero Sweep does nothing, so entries are not recycled under a running
    // routine.
    ++depth_;
    while (!r.stack.empty() && !r.stopped) {
        auto top = r.stack.back();
        r.pendingNested = false;
        top.resume();
        if (r.pendingNested) continue;  // a nested routine was pushed: run it now
        if (!top.done()) break;         // waiting
        // Taken out before the frame is destroyed, because the promise holding it goes with the
        // frame.
        auto error = top.promise().error;
        top.destroy();
        r.stack.pop_back();
        if (error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Exception(std::string("[Coroutine] Routine failed: ") + e.what());
            } catch (...) {
                Log::Exception("[Coroutine] Routine failed");
            }
            // An exception ends the whole routine: it is logged, not passed on to the awaiting
            // parent, and the remaining frames are destroyed below.
            r.stopped = true;
        }
        // The parent (if any) goes on at once.
    }
    --depth_;
    r.running = false;
    current_ = saved;
    // Also covers a routine that stopped itself: its frames could not be destroyed while running,
    // so that happens here.
    if (r.stack.empty() || r.stopped) Destroy(r);
}

// Runs the routine up to its first wait before returning, so it may already be finished when the
// caller gets the id. Without a live owner the frame is destroyed and a default id comes back.
CoroutineId Scheduler::Start(Component* owner, Coroutine routine) {
    auto h = routine.Release();
    if (!h) return {};
    if (!owner || !owner->IsAlive()) {
        h.destroy();
        return {};
    }
    std::unique_ptr<Routine> r;
    if (spareRoutines_.empty()) {
        r = std::make_unique<Routine>();
    } else {
        r = std::move(spareRoutines_.back());
        spareRoutines_.pop_back();
        r->stack.clear();  // keeps its room
        r->waitFrame = 0;
        r->stopped = r->running = r->finished = r->pendingNested = false;
    }
    r->id = nextId_++;
    r->owner = owner;
    // The owner pointer is only compared, while this shared token tells later whether the owner is
    // still alive.
    r->ownerLife = owner->Life();
    r->stack.push_back(h);
    Routine* raw = r.get();
    routines_.push_back(std::move(r));
    CoroutineId id{raw->id};
    Step(*raw);
    return id;
}

void Scheduler::Stop(CoroutineId id) {
    for (auto& r : routines_)
        if (r->id == id.value && !r->finished) {
            // A running routine only gets the flag, and Step destroys its frames once control is
            // back there.
            r->stopped = true;
            if (!r->running) Destroy(*r);
        }
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& r : routines_)
        if (r->owner == owner && !r->finished) {
            r->stopped = true;
            if (!r->running) Destroy(*r);
        }
}

bool Scheduler::IsRunning(CoroutineId id) const {
    for (auto& r : routines_)
        if (r->id == id.value) return !r->finished && !r->stopped;
    return false;
}

size_t Scheduler::RunningCount(const Component* owner) const {
    size_t n = 0;
    for (auto& r : routines_)
        if (r->owner == owner && !r->finished && !r->stopped) ++n;
    return n;
}

// The end-of-frame and fixed phases look only at the kind of wait, so a wait set earlier in a
// frame can end in that same frame. The update phase also tests frame, deadline or predicate.
bool Scheduler::Ready(Routine& r, WaitKind phase) const {
    if (r.stack.empty()) return false;
    const auto& w = r.stack.back().promise().wait;
    // Absorbs rounding: a deadline of 12 counts as reached at 11.9999995.
    constexpr double eps = 1e-6;
    switch (phase) {
        case WaitKind::EndOfFrame: return w.kind == WaitKind::EndOfFrame;
        case WaitKind::FixedUpdate: return w.kind == WaitKind::FixedUpdate;
        default: break;
    }
    // Update phase: never in the frame the wait was set.
    if (r.waitFrame >= Time::frameCount) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return Time::time + eps >= w.until;
        case WaitKind::RealSeconds: return Time::unscaledTime + eps >= w.until;
        case WaitKind::Until: return !w.predicate || w.predicate();
        case WaitKind::While: return !w.predicate || !w.predicate();
        default: return false;
    }
}

void Scheduler::RunPhase(WaitKind phase) {
    // Routines started during the phase have already had their first step in Start, so they are
    // left out. The second bound in the loop covers a list emptied by Clear.
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        Routine& r = *routines_[i];
        if (r.finished || r.stopped) continue;
        if (!r.ownerLife->alive) {
            Destroy(r);
            continue;
        }
        if (Ready(r, phase)) Step(r);
    }
}

// Compacts both lists in place and keeps their order: with A, a finished B and C, C moves to slot
// 1 and the size becomes 2. Tokens and functions are released so that a spare does not hold on to
// its old owner's data.
void Scheduler::Sweep() {
    if (depth_ > 0) return;
    size_t keep = 0;
    for (size_t i = 0; i < routines_.size(); ++i) {
        Routine& r = *routines_[i];
        if (r.stopped && !r.finished && !r.running) Destroy(r);
        if (r.finished) {
            r.ownerLife.reset();
            spareRoutines_.push_back(std::move(routines_[i]));
        } else {
            if (keep != i) routines_[keep] = std::move(routines_[i]);
            ++keep;
        }
    }
    routines_.resize(keep);
    keep = 0;
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (calls_[i]->cancelled) {
            calls_[i]->ownerLife.reset();
            calls_[i]->fn = nullptr;
            spareCalls_.push_back(std::move(calls_[i]));
        } else {
            if (keep != i) calls_[keep] = std::move(calls_[i]);
            ++keep;
        }
    }
    calls_.resize(keep);
}

void Scheduler::RunUpdatePhase() {
    RunPhase(WaitKind::NextFrame);
    // Delayed calls.
    size_t n = calls_.size();
    // Calls added from inside a delayed call lie beyond n and wait for the next update; those
    // added by the routines above are included.
    for (size_t i = 0; i < n && i < calls_.size(); ++i) {
        Call& c = *calls_[i];
        if (c.cancelled) continue;
        if (!c.ownerLife->alive) {
            c.cancelled = true;
            continue;
        }
        if (Time::time + 1e-6 < c.at) continue;
        if (c.repeat > 0) {
            // Counted from the planned time, so lateness does not add up: due at 1.0 with repeat
            // 0.5 and run at 1.02, it is next due at 1.5. A call runs at most once per phase.
            c.at += c.repeat;
        } else {
            c.cancelled = true;
        }
        // Held aside while it runs: the call may cancel itself or clear all.
        std::function<void()> fn = std::move(c.fn);
        const uint64_t clears = clears_;
        if (fn) fn();
        // The counter must be compared first: after a Clear the object behind c is gone.
        if (clears == clears_ && !c.cancelled) c.fn = std::move(fn);
    }
    Sweep();
}

void Scheduler::RunEndOfFramePhase() {
    RunPhase(WaitKind::EndOfFrame);
    Sweep();
}

void Scheduler::RunFixedPhase() { RunPhase(WaitKind::FixedUpdate); }

void Scheduler::Invoke(Component* owner, std::string_view name, float delay, float repeatRate,
                       std::function<void()> fn) {
    if (!owner || !owner->IsAlive()) return;
    std::unique_ptr<Call> c;
    if (spareCalls_.empty()) {
        c = std::make_unique<Call>();
    } else {
        c = std::move(spareCalls_.back());
        spareCalls_.pop_back();
        c->cancelled = false;
    }
    c->owner = owner;
    c->ownerLife = owner->Life();
    c->name.assign(name);  // keeps the room of the spare's name
    c->at = Time::time + std::max(0.0f, delay);
    c->repeat = repeatRate;
    c->fn = std::move(fn);
    calls_.push_back(std::move(c));
}

// Only flags the calls, so indices stay valid if this comes from within the update loop.
void Scheduler::CancelInvoke(const Component* owner, std::string_view name) {
    for (auto& c : calls_)
        if (c->owner == owner && c->name == name) c->cancelled = true;
}

void Scheduler::CancelAllInvokes(const Component* owner) {
    for (auto& c : calls_)
        if (c->owner == owner) c->cancelled = true;
}

// An empty name matches any pending call of the owner.
bool Scheduler::IsInvoking(const Component* owner, std::string_view name) const {
    for (auto& c : calls_)
        if (c->owner == owner && !c->cancelled && (name.empty() || c->name == name)) return true;
    return false;
}

// nextId_ is kept, so an old id cannot match a routine started later.
void Scheduler::Clear() {
    for (auto& r : routines_)
        if (!r->finished) Destroy(*r);
    routines_.clear();
    calls_.clear();
    spareRoutines_.clear();
    spareCalls_.clear();
    ++clears_;
}

}  // namespace engine
