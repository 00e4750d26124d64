/*
 * Implements tweens as shared cores: a factory builds a core for one kind of value, Start
 * registers it with TweenSystem, and the returned handle changes settings on that same core. Goto
 * does the common work for a given time: delay, capture of the start value, loops, easing and
 * callbacks. The derived cores supply Capture, Apply and Distance. A sequence is itself a core
 * whose Apply calls Goto on its parts, so nesting needs no separate path. Relative and speed-based
 * settings are used at capture and have no effect after it.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Liveness.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace engine {

// Read when a core is created, so a change affects later tweens only. Shakes and sequences replace
// it with Linear.
Ease Tween::defaultEase = Ease::OutQuad;

// ---- core ------------------------------------------------------------------------

bool TweenCore::Gone() const { return (hasTarget && IsGoingAway(target)) || (hasOwner && IsGoingAway(owner)); }

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. Endless tweens
// give infinity.
double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(std::max(0.0f, duration)) * loops;
}

// A component also matches through its GameObject, so asking for a GameObject finds the tweens on
// its Transform and those owned by its other components.
bool TweenCore::Involves(const Object* obj) const {
    if (!obj) return false;
    auto match = [obj](const Ref<Object>& r) {
        Object* o = r.get();
        if (!o) return false;
        if (o == obj) return true;
        auto* c = dynamic_cast<Component*>(o);
        return c && c->gameObject() == obj;
    };
    return (hasTarget && match(target)) || (hasOwner && match(owner));
}

// The time t is absolute and includes the delay, so the same call serves small steps, jumps to the
// end and sequence parts moving backwards. A callback may kill the tween or destroy its target, so
// Alive() is asked again after each one before the target is touched.
bool TweenCore::Goto(double t) {
    if (!Alive()) {
        killed = true;
        return false;
    }
    if (t < delay) {
        // Only a sequence playing backwards brings a started part back here.
        if (captured) Apply(EaseValue(ease, 0, overshoot));
        return true;
    }
    // Captured only once the delay is over, so the tween starts from the value found then, not
    // from the one at creation.
    if (!captured) {
        captured = true;
        Capture();
        // Must follow Capture, because Distance needs the start value and a resolved relative end.
        // A speed of 5 over a distance of 10 becomes a duration of 2, which replaces the speed in
        // the same field.
        if (speedBased) {
            float speed = duration;
            if (speed <= 0) {
                Log::Warning("[Tween] Speed-based tween with speed " + std::to_string(speed) + ": ends at once");
                duration = 0;
            } else {
                duration = Distance() / speed;
            }
        }
    }
    if (!startFired) {
        startFired = true;
        if (onStart) {
            // Runs a copy, so a callback that assigns a new onStart does not destroy the function
            // being executed.
            auto fn = onStart;
            fn();
            if (!Alive()) {
                killed = true;
                return false;
            }
        }
    }
    const double local = t - delay;
    bool done = false;
    int loopIndex = 0;
    float progress = 1;
    // Avoids dividing by zero: progress stays 1 and the last loop is taken at once. An endless
    // tween of no length keeps applying that value and never completes.
    if (duration <= 0) {
        done = loops >= 0;
        loopIndex = loops > 0 ? loops - 1 : 0;
    } else {
        const double total =
            loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * loops;
        // Frame times are floats: a pass that is within a hair of its end is at its end.
        if (local >= total - 1e-6) {
            done = true;
            loopIndex = loops - 1;
        } else {
            // With duration 0.5, delay 1 and t 1.7, local is 0.7, so the loop index is 1 and
            // progress 0.4. Under Yoyo that pass runs backward and eases 0.6. Progress uses the
            // unclamped idx, while the clamp keeps the conversion to int in range for endless
            // tweens.
            double idx = std::floor(local / duration);
            loopIndex = static_cast<int>(std::min(idx, static_cast<double>(INT_MAX - 1)));
            progress = static_cast<float>((local - idx * duration) / duration);
        }
    }
    // Odd passes run backward, so a Yoyo tween with 2 loops ends on its start value.
    const bool backward = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    // OnLoop comes before the new pass is applied, so a sequence can finish the old pass first. A
    // lastLoop of -1 means no pass has begun, and nothing is reported.
    if (loopIndex != lastLoop) {
        if (lastLoop >= 0) OnLoop(lastLoop, loopIndex, backward);
        lastLoop = loopIndex;
        if (!Alive()) {
            killed = true;
            return false;
        }
    }
    Apply(EaseValue(ease, backward ? 1 - progress : progress, overshoot));
    if (onUpdate) {
        auto fn = onUpdate;
        fn();
        if (!Alive()) {
            killed = true;
            return false;
        }
    }
    if (done && !completeFired) {
        // Set before the callback, so IsComplete() already answers true inside it, and a later
        // Goto does not fire it again.
        completeFired = true;
        finished = true;
        if (onComplete) {
            auto fn = onComplete;
            fn();
        }
    }
    return Alive();
}

void TweenCore::Complete() {
    if (Done()) return;
    if (!Alive() || loops < 0) {  // an endless tween has no end to jump to
        killed = true;
        return;
    }
    // Going through Goto captures a start value that is still missing and runs callbacks as in
    // normal play.
    Goto(FullDuration());
}

namespace {

// The cast holds because NewCore, which makes the cores that use it, accepts only a Transform as
// target.
Transform* AsTransform(const TweenCore& c) { return static_cast<Transform*>(c.target.get()); }

struct MoveCore final : TweenCore {
    bool local = false, useX = true, useY = true;
    Vector2 start, end;
    void Capture() override {
        Transform* t = AsTransform(*this);
        Vector3 p = local ? t->localPosition() : t->position();
        start = {p.x, p.y};
        if (relative) end = start + end;
        // An unused axis ends where it starts, so Distance measures only the real travel: MoveX
        // from (1, 5) to 4 gives 3.
        if (!useX) end.x = start.x;
        if (!useY) end.y = start.y;
    }
    void Apply(float e) override {
        Transform* t = AsTransform(*this);
        // Reads the position afresh and replaces only the used axes, so MoveX and MoveY can run
        // together on one transform and z is kept.
        Vector3 p = local ? t->localPosition() : t->position();
        if (useX) p.x = start.x + (end.x - start.x) * e;
        if (useY) p.y = start.y + (end.y - start.y) * e;
        if (local)
            t->SetLocalPosition(p);
        else
            t->SetPosition(p);
    }
    float Distance() const override { return (end - start).Magnitude(); }
};

struct ScaleCore final : TweenCore {
    Vector3 start, end;
    void Capture() override {
        start = AsTransform(*this)->localScale();
        // Relative scale adds rather than multiplies: a scale of 2 with an end of 0.5 goes to 2.5.
        if (relative) end = start + end;
    }
    void Apply(float e) override { AsTransform(*this)->SetLocalScale(start + (end - start) * e); }
    float Distance() const override { return (end - start).Magnitude(); }
};

struct RotateCore final : TweenCore {
    bool local = false;
    float start = 0, end = 0;
    void Capture() override {
        Transform* t = AsTransform(*this);
        start = local ? t->localRotation() : t->rotation();
        if (relative) end += start;
    }
    void Apply(float e) override {
        Transform* t = AsTransform(*this);
        // Plain interpolation of the numbers, with no shortest way round: from 350 to 10 it turns
        // back through 340 degrees.
        float v = start + (end - start) * e;
        if (local)
            t->SetLocalRotation(v);
        else
            t->SetRotation(v);
    }
    float Distance() const override { return std::fabs(end - start); }
};

struct FloatCore final : TweenCore {
    std::function<float()> getter;
    std::function<void(float)> setter;
    float start = 0, end = 0;
    void Capture() override {
        // Without a getter, start keeps the value that Float stored as its "from".
        if (getter) start = getter();
        if (relative) end += start;
    }
    void Apply(float e) override {
        if (setter) setter(start + (end - start) * e);
    }
    float Distance() const override { return std::fabs(end - start); }
};

struct ColorCore final : TweenCore {
    std::function<Color()> getter;
    std::function<void(Color)> setter;
    bool alphaOnly = false;
    Color start, end;
    void Capture() override {
        if (getter) start = getter();
        if (relative) end = {start.r + end.r, start.g + end.g, start.b + end.b, start.a + end.a};
    }
    void Apply(float e) override {
        if (!setter) return;
        // Channels are clamped when applied, so a relative sum above 1 or an overshooting ease
        // still gives a valid colour.
        auto at = [e](float a, float b) { return Mathf::Clamp01(a + (b - a) * e); };
        if (alphaOnly) {
            // Reads the current colour each time so that changes made to red, green and blue
            // during the fade survive.
            Color c = getter ? getter() : start;
            c.a = at(start.a, end.a);
            setter(c);
        } else {
            setter({at(start.r, end.r), at(start.g, end.g), at(start.b, end.b), at(start.a, end.a)});
        }
    }
    float Distance() const override {
        if (alphaOnly) return std::fabs(end.a - start.a);
        float dr = end.r - start.r, dg = end.g - start.g, db = end.b - start.b, da = end.a - start.a;
        return std::sqrt(dr * dr + dg * dg + db * db + da * da);
    }
};

struct ShakeCore final : TweenCore {
    Vector2 strength{1, 1};
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
    Vector3 base;
    std::vector<Vector2> points;  // offsets, from 0 back to 0
    void Capture() override {
        base = AsTransform(*this)->localPosition();
        // Duration 0.5 with vibrato 10 gives 5 moves: four offsets between the two zero points,
        // which fade by 0.8, 0.6, 0.4 and 0.2. The minimum of 2 leaves at least one offset in a
        // very short shake.
        int moves = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
        float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
        float angle = Random::Range(0.0f, 360.0f);
        points.assign(1, Vector2{});
        for (int i = 1; i < moves; ++i) {
            if (i > 1) angle = angle - 180 + Random::Range(-spread, spread);  // roughly back the other way
            float k = fadeOut ? static_cast<float>(moves - i) / moves : 1.0f;
            float rad = angle * Mathf::Deg2Rad;
            points.push_back({std::cos(rad) * strength.x * k, std::sin(rad) * strength.y * k});
        }
        points.push_back({});
    }
    void Apply(float e) override {
        if (points.size() < 2) return;
        const size_t n = points.size() - 1;
        // With 5 moves, e = 0.5 gives x = 2.5, halfway between points 2 and 3. At e = 1 the index
        // is held at 4 and f becomes 1, which lands on the closing zero and so back on the base
        // position.
        float x = Mathf::Clamp01(e) * static_cast<float>(n);
        size_t i = std::min(static_cast<size_t>(x), n - 1);
        float f = x - static_cast<float>(i);
        Vector2 off = points[i] + (points[i + 1] - points[i]) * f;
        // Written from the captured base, so other changes to the local position during a shake
        // are overwritten.
        AsTransform(*this)->SetLocalPosition({base.x + off.x, base.y + off.y, base.z});
    }
};

struct SequenceCore final : TweenCore {
    struct Part {
        std::shared_ptr<TweenCore> core;
        double at = 0;
    };
    struct Call {
        double at = 0;
        std::function<void()> fn;
        bool fired = false;
    };
    std::vector<Part> parts;
    std::vector<Call> calls;
    double cursor = 0;     // where Append goes
    double lastStart = 0;  // where Join goes
    // The -1 lies before every possible time, so a call placed at 0 still counts as newly passed.
    double lastTime = -1;

    void Apply(float e) override {
        // The sequence time within the pass. It runs evenly only because Create sets a linear
        // ease.
        const double st = static_cast<double>(e) * duration;
        const bool forward = st >= lastTime;
        for (Part& p : parts) {
            TweenCore& c = *p.core;
            if (c.killed) continue;
            const double ct = st - p.at;
            const double end = c.FullDuration();
            if (ct >= end && c.seqLast >= end) continue;  // done, stays done
            // A part at 1 that was reached and is then left backwards, say from 1.2 to 0.9, still
            // gets one Goto(-0.1), which puts its start value back. After that seqLast is negative
            // and it is skipped.
            if (ct < 0 && c.seqLast < 0) continue;        // not reached
            const double g = std::min(ct, end);
            c.seqLast = g;
            c.Goto(g);
            if (!Alive()) return;  // a part's callback stopped the whole sequence
        }
        // Calls fire only while time moves forward, once per pass, in the order they were added
        // even if one step passes several. The index and the copied function keep this valid when
        // a callback adds further calls to this sequence and the vector moves.
        if (forward)
            for (size_t i = 0; i < calls.size(); ++i) {
                if (calls[i].fired || calls[i].at > st || calls[i].at <= lastTime) continue;
                calls[i].fired = true;
                auto fn = calls[i].fn;
                if (fn) fn();
                if (!Alive()) return;
            }
        lastTime = st;
    }
    void OnLoop(int previous, int next, bool nextBackward) override {
        // Finish the pass the frame left, then replay the parts on a forward pass.
        const bool prevBackward = loopType == LoopType::Yoyo && (previous % 2) == 1;
        // Without this, a frame that jumps from 0.9 of one pass into the next would leave parts
        // short of their end and skip the calls in the last tenth.
        Apply(prevBackward ? 0.0f : 1.0f);
        if (nextBackward) return;
        // The captured flag is left alone, so parts replay from their first start values and a
        // relative end is not added twice.
        for (Part& p : parts) {
            p.core->startFired = false;
            p.core->completeFired = false;
            p.core->finished = false;
            p.core->lastLoop = -1;
            p.core->seqLast = -1;
        }
        for (Call& c : calls) c.fired = false;
        lastTime = -1;
    }
    void KillParts(const Object* obj, bool complete, int* count) override {
        // Only the matching parts stop. The sequence goes on, and Apply skips the killed ones.
        for (Part& p : parts)
            if (!p.core->killed && p.core->Involves(obj)) {
                if (complete) p.core->Complete();
                p.core->killed = true;
                ++*count;
            }
    }
};

template <class C>
std::shared_ptr<C> NewCore(Transform* t, float duration, const char* op) {
    if (!t) {
        // The null core becomes an empty handle in Start, so the caller can still chain settings
        // on it.
        Log::Error(std::string("[Tween] ") + op + ": no transform");
        return nullptr;
    }
    auto c = std::allocate_shared<C>(BlockAllocator<C>{});  // tweens start every frame
    c->target = Ref<Object>(t);
    c->hasTarget = true;
    c->duration = duration;
    c->ease = Tween::defaultEase;
    return c;
}

template <class C>
std::shared_ptr<C> NewValueCore(const Object* owner, float duration) {
    auto c = std::allocate_shared<C>(BlockAllocator<C>{});  // tweens start every frame
    // Without an owner the tween is tied to no object and its setter must stay valid by other
    // means.
    if (owner) {
        c->owner = Ref<Object>(const_cast<Object*>(owner));
        c->hasOwner = true;
    }
    c->duration = duration;
    c->ease = Tween::defaultEase;
    return c;
}

std::shared_ptr<TweenCore> MoveOf(Transform* t, Vector2 to, float duration, bool local, bool x, bool y,
                                  const char* op) {
    auto c = NewCore<MoveCore>(t, duration, op);
    if (!c) return nullptr;
    c->end = to;
    c->local = local;
    c->useX = x;
    c->useY = y;
    return c;
}

std::shared_ptr<TweenCore> ShakeOf(Transform* t, float duration, Vector2 strength, int vibrato, float randomness,
                                   bool fadeOut) {
    auto c = NewCore<ShakeCore>(t, duration, "Shake");
    if (!c) return nullptr;
    c->ease = Ease::Linear;
    c->strength = strength;
    c->vibrato = vibrato;
    c->randomness = randomness;
    c->fadeOut = fadeOut;
    return c;
}

}  // namespace

// ---- factories ---------------------------------------------------------------------

Tween Tween::Start(std::shared_ptr<TweenCore> core) {
    if (!core) return Tween();
    // System and handle refer to the same core, so settings chained after the factory call still
    // reach the registered tween.
    TweenSystem::Get().Add(core);
    return Tween(std::move(core));
}

Tween Tween::Move(Transform* t, Vector2 to, float d) { return Start(MoveOf(t, to, d, false, true, true, "Move")); }
Tween Tween::MoveX(Transform* t, float x, float d) { return Start(MoveOf(t, {x, 0}, d, false, true, false, "MoveX")); }
Tween Tween::MoveY(Transform* t, float y, float d) { return Start(MoveOf(t, {0, y}, d, false, false, true, "MoveY")); }
Tween Tween::MoveLocal(Transform* t, Vector2 to, float d) {
    return Start(MoveOf(t, to, d, true, true, true, "MoveLocal"));
}
Tween Tween::MoveLocalX(Transform* t, float x, float d) {
    return Start(MoveOf(t, {x, 0}, d, true, true, false, "MoveLocalX"));
}
Tween Tween::MoveLocalY(Transform* t, float y, float d) {
    return Start(MoveOf(t, {0, y}, d, true, false, true, "MoveLocalY"));
}

Tween Tween::Scale(Transform* t, Vector3 to, float d) {
    auto c = NewCore<ScaleCore>(t, d, "Scale");
    if (c) c->end = to;
    return Start(c);
}
Tween Tween::Scale(Transform* t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }

Tween Tween::Rotate(Transform* t, float degrees, float d) {
    auto c = NewCore<RotateCore>(t, d, "Rotate");
    if (c) c->end = degrees;
    return Start(c);
}
Tween Tween::RotateLocal(Transform* t, float degrees, float d) {
    auto c = NewCore<RotateCore>(t, d, "RotateLocal");
    if (c) {
        c->end = degrees;
        c->local = true;
    }
    return Start(c);
}

Tween Tween::Shake(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return Start(ShakeOf(t, d, {strength, strength}, vibrato, randomness, fadeOut));
}
Tween Tween::Shake(Transform* t, float d, Vector2 strength, int vibrato, float randomness, bool fadeOut) {
    return Start(ShakeOf(t, d, strength, vibrato, randomness, fadeOut));
}

Tween Tween::Float(const Object* owner, float from, float to, float d, std::function<void(float)> setter) {
    auto c = NewValueCore<FloatCore>(owner, d);
    c->start = from;
    c->end = to;
    c->setter = std::move(setter);
    return Start(c);
}

Tween Tween::To(const Object* owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                float d) {
    auto c = NewValueCore<FloatCore>(owner, d);
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    c->end = to;
    return Start(c);
}

Tween Tween::ToColor(const Object* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                     float d) {
    auto c = NewValueCore<ColorCore>(owner, d);
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    c->end = to;
    return Start(c);
}

Tween Tween::ToAlpha(const Object* owner, std::function<Color()> getter, std::function<void(Color)> setter, float to,
                     float d) {
    auto c = NewValueCore<ColorCore>(owner, d);
    c->getter = std::move(getter);
    c->setter = std::move(setter);
    c->alphaOnly = true;
    c->end.a = to;
    return Start(c);
}

// ---- settings and control ------------------------------------------------------------

Tween& Tween::SetEase(Ease ease, float overshoot) {
    // An empty handle ignores the setting and still returns itself, as do the setters below.
    if (core_) {
        core_->ease = ease;
        core_->overshoot = overshoot;
    }
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Any negative count becomes -1, meaning endless, and 0 becomes a single pass.
        core_->loops = loops < 0 ? -1 : std::max(1, loops);
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetSpeedBased(bool on) {
    if (core_) core_->speedBased = on;
    return *this;
}
Tween& Tween::SetRelative(bool on) {
    if (core_) core_->relative = on;
    return *this;
}
Tween& Tween::SetOwner(const Object* owner) {
    if (core_) {
        core_->owner = Ref<Object>(const_cast<Object*>(owner));
        // A null owner unties the tween from its former one.
        core_->hasOwner = owner != nullptr;
    }
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_ || core_->Done()) return;
    // Completing first lets the final value and callbacks happen; a plain kill leaves the target
    // where it is and fires no onComplete.
    if (complete) core_->Complete();
    core_->killed = true;
}
bool Tween::IsActive() const { return core_ && !core_->Done() && !core_->Gone(); }
bool Tween::IsComplete() const { return core_ && core_->completeFired; }
// One pass only, without delay or loops. For a speed-based tween this is the speed until capture
// turns it into seconds.
float Tween::Duration() const { return core_ ? core_->duration : 0.0f; }
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->time) : 0.0f; }

int Tween::Kill(const Object* obj, bool complete) { return TweenSystem::Get().Kill(obj, complete); }
void Tween::KillAll(bool complete) { TweenSystem::Get().KillAll(complete); }
bool Tween::IsTweening(const Object* obj) { return TweenSystem::Get().IsTweening(obj); }
int Tween::ActiveCount() { return TweenSystem::Get().ActiveCount(); }

// ---- sequences ------------------------------------------------------------------------

Sequence Sequence::Create(const Object* owner) {
    // Starts with no length and grows as parts are added. Fill it before its first Goto, since an
    // empty one completes at once.
    auto c = NewValueCore<SequenceCore>(owner, 0);
    c->ease = Ease::Linear;
    TweenSystem::Get().Add(c);
    return Sequence(std::move(c));
}

bool Sequence::Add(float at, Tween& t, const char* op) {
    if (!core_ || !t.core_) return false;
    auto* seq = static_cast<SequenceCore*>(core_.get());
    TweenCore& c = *t.core_;
    // Starting values and callbacks must still lie ahead, because from here on the sequence
    // decides the part's time.
    if (&c == seq || c.inSequence || c.startFired || c.Done()) {
        Log::Warning(std::string("[Sequence] ") + op + ": the tween is already running or in a sequence");
        return false;
    }
    // An infinite part would make the end of the sequence infinite, and nothing could be appended
    // behind it.
    if (c.loops < 0) {
        Log::Warning(std::string("[Sequence] ") + op + ": an endless tween plays once in a sequence");
        c.loops = 1;
    }
    if (c.speedBased) {
        Log::Warning(std::string("[Sequence] ") + op + ": speed-based tweens take their speed as a duration here");
        c.speedBased = false;
    }
    c.inSequence = true;
    seq->parts.push_back({t.core_, static_cast<double>(std::max(0.0f, at))});
    // A tween of 1 second with delay 0.5, added at 2, ends at 3.5. The cursor only moves forward,
    // so a short joined tween does not pull the next Append ahead of a longer one.
    double end = std::max(0.0f, at) + c.FullDuration();
    seq->cursor = std::max(seq->cursor, end);
    seq->duration = std::max(seq->duration, static_cast<float>(end));
    return true;
}

Sequence& Sequence::Append(Tween t) {
    if (!core_) return *this;
    auto* seq = static_cast<SequenceCore*>(core_.get());
    double at = seq->cursor;
    // Changed only on success, so a Join after a rejected Append still goes with the last accepted
    // one.
    if (Add(static_cast<float>(at), t, "Append")) seq->lastStart = at;
    return *this;
}
Sequence& Sequence::Join(Tween t) {
    if (!core_) return *this;
    // After appending A (1 second) and B (2 seconds), a joined tween starts at 1, together with B.
    // Insert does not change this point.
    Add(static_cast<float>(static_cast<SequenceCore*>(core_.get())->lastStart), t, "Join");
    return *this;
}
Sequence& Sequence::Insert(float at, Tween t) {
    Add(at, t, "Insert");
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (!core_) return *this;
    auto* seq = static_cast<SequenceCore*>(core_.get());
    seq->cursor += std::max(0.0f, seconds);
    // Extending the duration as well makes a trailing interval count, for instance as a pause
    // before the next loop.
    seq->duration = std::max(seq->duration, static_cast<float>(seq->cursor));
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (!core_) return *this;
    return InsertCallback(static_cast<float>(static_cast<SequenceCore*>(core_.get())->cursor), std::move(fn));
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (!core_) return *this;
    auto* seq = static_cast<SequenceCore*>(core_.get());
    at = std::max(0.0f, at);
    seq->calls.push_back({at, std::move(fn), false});
    // A late callback lengthens the sequence but leaves the cursor, so the next Append does not
    // wait for it.
    seq->duration = std::max(seq->duration, at);
    return *this;
}

}  // namespace engine
