#pragma once
// Where the frame's time goes, for benchmarks: the engine marks the start of
// each phase, and a sink set by the benchmark reads its clock there. Without
// a sink a mark is one test.
#include <cstdint>

namespace engine {

enum class FramePhase : uint8_t {
    Input,          // events, time, the systems' BeginFrame
    Starts,         // Start of new components
    FixedUpdate,    // components' FixedUpdate
    Physics,        // the systems' FixedStep: the physics layer's own work
    PhysicsBox2D,   // inside it, Box2D's step (with the contact listener and filter)
    Contacts,       // inside it, contacts delivered to the components
    ContactHooks,   // the components' contact hooks (the game's callbacks), wherever called
    FixedRoutines,  // routines waiting for the physics step
    Update,         // components' Update
    Routines,       // timed routines and delayed calls
    Systems,        // the systems' Update and LateUpdate (animation, tweens, audio)
    LateUpdate,     // components' LateUpdate
    RenderWorld,    // the world's renderers
    RenderUI,       // the canvases' layout and drawing
    UIEvents,       // pointers routed to the UI
    EndOfFrame,     // end-of-frame routines, destruction, scene change
    Idle,           // after the frame
    Count
};

class FrameProfiler {
public:
    using Sink = void (*)(FramePhase next, void* user);
    static void SetSink(Sink sink, void* user);

    // The frame goes into `next`; answers the phase it leaves (to go back to).
    static FramePhase Mark(FramePhase next) {
        const FramePhase previous = current_;
        current_ = next;
        if (sink_) sink_(next, user_);
        return previous;
    }
    static FramePhase current() { return current_; }

private:
    inline static Sink sink_ = nullptr;
    inline static void* user_ = nullptr;
    inline static FramePhase current_ = FramePhase::Idle;
};

}  // namespace engine
