#pragma once
// Inside of a tween (engine side; game code uses Tween.h). A core holds the
// settings and the clock of one tween and writes its value for a point in
// time; the kinds (moves, scales, values through functions, shakes,
// sequences) fill in Capture (start values, read when the tween starts after
// its delay) and Apply (eased progress -> value).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/TweenEase.h"
#include "engine/core/Object.h"

namespace engine {

struct TweenCore {
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;  // one pass, seconds (the speed until started, when speed based)
    float delay = 0;
    int loops = 1;  // -1 = forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool unscaled = false;  // real time instead of game time
    bool speedBased = false;
    bool relative = false;
    Ref<Object> target;  // what it moves (Kill by target)
    Ref<Object> owner;   // who asked for it (Kill by owner)
    bool hasTarget = false;
    bool hasOwner = false;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // State.
    double time = 0;  // since it was created, delay included
    int64_t createdFrame = -1;
    bool captured = false;
    bool startFired = false;
    bool completeFired = false;
    bool finished = false;
    bool killed = false;
    bool inSequence = false;
    int lastLoop = -1;
    double seqLast = -1;  // time last given by its sequence

    // Its target or owner is destroyed or being destroyed.
    bool Gone() const;
    bool Done() const { return killed || finished; }
    // Delay plus all passes; infinite for endless loops.
    double FullDuration() const;
    bool Involves(const Object* obj) const;

    // Puts the tween at time t (delay included), firing start, update and
    // complete as it passes them. False once it is killed or gone.
    bool Goto(double t);
    // Jumps to the end (firing what was not fired) and stops.
    void Complete();

    virtual void Capture() {}
    virtual void Apply(float eased) = 0;
    // Distance covered, for speed-based tweens (after Capture).
    virtual float Distance() const { return 0; }
    // A new pass begins (sequences reset their parts).
    virtual void OnLoop(int previous, int next, bool nextBackward) {}
    virtual void KillParts(const Object* obj, bool complete, int* count) {}

protected:
    bool Alive() const { return !killed && !Gone(); }
};

}  // namespace engine
