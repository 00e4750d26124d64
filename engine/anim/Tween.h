#pragma once
// Tweens: a value moved from where it is to where it should be over time.
//
//   Tween::MoveX(transform(), 5, 1.0f).SetEase(Ease::OutBack).SetDelay(0.2f)
//       .OnComplete([this] { isReady = true; });
//   Tween::Float(this, 1, 0, 0.1f, [this](float v) { SetGreenBlue(v); })
//       .OnComplete([this] { ChangeColorToDefault(); });
//   Tween::Move(transform(), point, speed).SetSpeedBased().SetEase(Ease::Linear);
//   Tween::Shake(camera->transform(), 0.5f, 0.5f, 10, 90, true);
//
// A tween starts in the frame after the one it was made in, reads its start
// value when its delay is over (so it starts from wherever the object is
// then), and writes its value once per frame in the engine's systems phase,
// after the components' Update. Game time by default (it stops while the time
// scale is 0); SetUpdate(true) runs it on real time.
//
// Lifetime: a tween dies silently, without further callbacks, when the object
// it moves (the transform of the Transform kinds) or its owner (SetOwner, or
// the first argument of the function kinds) is destroyed or being destroyed.
// Kill(obj) stops every tween that moves obj or is owned by it (or by one of
// its components when obj is a GameObject).
//
// Start values are read once: a looping tween replays between the same two
// values. Values are written with the eased progress unclamped (OutBack goes
// past the end and comes back); colours are clamped to 0..1.
#include <functional>
#include <memory>

#include "engine/anim/TweenEase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct TweenCore;
class Transform;

class Tween {
public:
    Tween() = default;  // none: every call on it does nothing

    // ---- moves (keep z) ----
    // To a world point, or only its x or y.
    static Tween Move(Transform* t, Vector2 to, float duration);
    static Tween MoveX(Transform* t, float x, float duration);
    static Tween MoveY(Transform* t, float y, float duration);
    // The same in the parent's space.
    static Tween MoveLocal(Transform* t, Vector2 to, float duration);
    static Tween MoveLocalX(Transform* t, float x, float duration);
    static Tween MoveLocalY(Transform* t, float y, float duration);
    // Local scale; the float form sets x, y and z alike.
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float to, float duration);
    // Rotation about z in degrees, world or local; goes the long way when
    // asked (0 to 360 is a full turn).
    static Tween Rotate(Transform* t, float degrees, float duration);
    static Tween RotateLocal(Transform* t, float degrees, float duration);
    // Camera-style shake of the local position around where it starts, back
    // there at the end: `vibrato` moves per second, each turning up to
    // `randomness` degrees (0..180) from the way back, shrinking to nothing
    // over the duration when `fadeOut`. Random draws come from engine::Random.
    static Tween Shake(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
    static Tween Shake(Transform* t, float duration, Vector2 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);

    // ---- values through functions; `owner` (may be null) ties the tween's life to it ----
    static Tween Float(const Object* owner, float from, float to, float duration, std::function<void(float)> setter);
    static Tween To(const Object* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration);
    static Tween ToColor(const Object* owner, std::function<Color()> getter, std::function<void(Color)> setter,
                         Color to, float duration);
    // Only the alpha changes; the other channels are read back at each step.
    static Tween ToAlpha(const Object* owner, std::function<Color()> getter, std::function<void(Color)> setter,
                         float to, float duration);

    // ---- settings (before it starts) ----
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetDelay(float seconds);
    // loops -1 = forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: real time (runs through pauses and slow motion).
    Tween& SetUpdate(bool unscaledTime);
    // The duration given is a speed in units (degrees, ...) per second.
    Tween& SetSpeedBased(bool on = true);
    // The end given is an offset from the start.
    Tween& SetRelative(bool on = true);
    // Also dies with this object; Kill(owner) stops it.
    Tween& SetOwner(const Object* owner);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);

    // ---- control ----
    // complete: jump to the end first (with the callbacks not yet fired).
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    bool IsActive() const;    // still to run
    bool IsComplete() const;  // ran to its end
    float Duration() const;   // one pass, once known
    float Elapsed() const;    // since it was made, delay included

    // Stops the tweens that move `obj` or are owned by it; returns how many.
    static int Kill(const Object* obj, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const Object* obj);
    static int ActiveCount();

    // Ease of new tweens (shakes and sequences are linear).
    static Ease defaultEase;

    explicit operator bool() const { return IsActive(); }

protected:
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    static Tween Start(std::shared_ptr<TweenCore> core);
    std::shared_ptr<TweenCore> core_;
    friend class Sequence;
};

// Tweens and callbacks laid out on one timeline, run as one tween.
//
//   Sequence::Create(this).Append(Tween::MoveY(door, 1.4f, 1.5f).SetRelative())
//       .AppendInterval(0.5f).AppendCallback([this] { BringIn(); });
//
// A part's own delay and loops count inside its slot (endless loops count
// once); its own update mode is ignored and speed-based parts take their
// value as a duration.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create(const Object* owner = nullptr);

    Sequence& Append(Tween t);            // after everything so far
    Sequence& Join(Tween t);              // with the last appended part
    Sequence& Insert(float at, Tween t);  // at a time
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
    bool Add(float at, Tween& t, const char* op);
};

}  // namespace engine
