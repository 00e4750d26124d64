#pragma once
// Runs the timed routines and the delayed calls of all components.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class Component;

class Scheduler {
public:
    static Scheduler& Get();

    CoroutineId Start(Component* owner, Coroutine routine);
    void Stop(CoroutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(CoroutineId id) const;
    size_t RunningCount(const Component* owner) const;

    // Delayed calls by name on game time; repeatRate > 0 repeats.
    void Invoke(Component* owner, std::string_view name, float delay, float repeatRate, std::function<void()> fn);
    void CancelInvoke(const Component* owner, std::string_view name);
    void CancelAllInvokes(const Component* owner);
    bool IsInvoking(const Component* owner, std::string_view name) const;

    // Engine phases.
    void RunUpdatePhase();
    void RunEndOfFramePhase();
    void RunFixedPhase();
    void Clear();

    // Used by the awaiters.
    void SetWaitOfCurrent(std::coroutine_handle<Coroutine::promise_type> h, WaitKind kind, double seconds,
                          std::function<bool()> pred);
    void PushNested(std::coroutine_handle<Coroutine::promise_type> child);

private:
    struct Routine {
        uint64_t id = 0;
        const Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerLife;
        std::vector<Coroutine::Handle> stack;
        int64_t waitFrame = 0;  // frame in which the current wait was set
        bool stopped = false;
        bool running = false;
        bool finished = false;
        bool pendingNested = false;
    };
    struct Call {
        const Component* owner = nullptr;
        std::shared_ptr<LifeToken> ownerLife;
        std::string name;
        double at = 0;
        float repeat = -1;
        std::function<void()> fn;
        bool cancelled = false;
    };

    void Step(Routine& r);
    bool Ready(Routine& r, WaitKind phase) const;
    void RunPhase(WaitKind phase);
    void Sweep();
    static void Destroy(Routine& r);

    // Finished routines and calls wait in the spares to be used again, so a
    // steady frame starts them without the heap.
    std::vector<std::unique_ptr<Routine>> routines_, spareRoutines_;
    std::vector<std::unique_ptr<Call>> calls_, spareCalls_;
    uint64_t clears_ = 0;
    Routine* current_ = nullptr;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
