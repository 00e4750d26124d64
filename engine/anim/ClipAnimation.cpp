/*
 * Plays keyframe clips by sampling their curves into transforms or bound callbacks and firing the
 * events passed on the way. Play, CrossFade and PlayQueued start clips through Begin, Update
 * drives Advance, and Pose writes the values. The playing, fading and queued clips are held as
 * indices into clips, so that list must not be reordered meanwhile. generation_ changes whenever a
 * clip begins, ends or is stopped, which is how Advance notices that a handler has replaced what
 * it was playing.
 */
#include "engine/anim/ClipAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Relies on keys in time order, which from_json ensures. Outside the keys the end values hold, and
// a curve without keys gives 0.
float ClipCurve::Sample(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const ClipKey& b = keys[i];
        if (t > b.time) continue;
        const ClipKey& a = keys[i - 1];
        if (stepped || b.time <= a.time) return a.value;
        // Keys (1, 10) and (3, 20) at t = 1.5 give 10 + 10 * 0.5 / 2 = 12.5.
        return a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time);
    }
    return keys.back().value;
}

void from_json(const nlohmann::ordered_json& j, AnimationClip& clip) {
    clip = AnimationClip{};
    clip.name = j.value("name", std::string());
    clip.length = std::max(0.0f, j.value("length", 0.0f));
    clip.loop = j.value("loop", false);
    if (auto it = j.find("curves"); it != j.end() && it->is_array()) {
        for (const auto& jc : *it) {
            ClipCurve c;
            c.channel = jc.value("channel", std::string());
            c.path = jc.value("path", std::string());
            c.stepped = jc.value("stepped", false);
            if (auto k = jc.find("keys"); k != jc.end() && k->is_array())
                for (const auto& jk : *k) {
                    // A key is a [time, value] pair or an object with those names; entries of
                    // another shape are dropped without a message.
                    if (jk.is_array() && jk.size() == 2 && jk[0].is_number() && jk[1].is_number())
                        c.keys.push_back({jk[0].get<float>(), jk[1].get<float>()});
                    else if (jk.is_object())
                        c.keys.push_back({jk.value("time", 0.0f), jk.value("value", 0.0f)});
                }
            // Stable, so two keys at one time keep their written order and make a jump: the first
            // value holds up to that time, the second after it.
            std::stable_sort(c.keys.begin(), c.keys.end(),
                             [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
            clip.curves.push_back(std::move(c));
        }
    }
    if (auto it = j.find("events"); it != j.end() && it->is_array())
        for (const auto& je : *it) clip.events.push_back({je.value("time", 0.0f), je.value("name", std::string())});
    // Events are fired by walking this list from the front, so the order here is the order of
    // firing within one step.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

void ClipAnimation::DeclareFields(Fields<ClipAnimation>& f) {
    f.Add("clips", &ClipAnimation::clips)
        .Add("defaultClip", &ClipAnimation::defaultClip)
        .Add("playAutomatically", &ClipAnimation::playAutomatically)
        .Add("useUnscaledTime", &ClipAnimation::useUnscaledTime)
        .Add("speed", &ClipAnimation::speed);
}

void ClipAnimation::AddClip(AnimationClip clip) {
    // Indices into `clips` are held by the state, so a replaced clip keeps its slot.
    int i = Find(clip.name);
    if (i >= 0)
        clips[static_cast<size_t>(i)] = std::move(clip);
    else
        clips.push_back(std::move(clip));
}

int ClipAnimation::Find(std::string_view name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

bool ClipAnimation::HasClip(std::string_view name) const { return Find(name) >= 0; }

float ClipAnimation::GetClipLength(std::string_view name) const {
    int i = Find(name);
    return i < 0 ? 0.0f : clips[static_cast<size_t>(i)].length;
}

// Binding a name again replaces its callbacks. Without a getter, a fade that has no playing clip
// to start from begins at the curve's first key.
void ClipAnimation::BindChannel(std::string name, std::function<void(float)> set, std::function<float()> get) {
    for (auto& b : bindings_)
        if (b.name == name) {
            b.set = std::move(set);
            b.get = std::move(get);
            return;
        }
    bindings_.push_back({std::move(name), std::move(set), std::move(get)});
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
    return current_ >= 0 && clips[static_cast<size_t>(current_)].name == name;
}

const std::string& ClipAnimation::currentClip() const {
    static const std::string none;
    return current_ >= 0 ? clips[static_cast<size_t>(current_)].name : none;
}

bool ClipAnimation::Play(std::string_view name) {
    int i = Find(name);
    if (i < 0) {
        Log::Error("[ClipAnimation] No clip " + std::string(name) + " on " + gameObject()->name);
        return false;
    }
    // A direct start drops what was queued, while an unknown name has already returned and left
    // playback and queue untouched.
    queue_.clear();
    Begin(i, 0);
    return true;
}

bool ClipAnimation::CrossFade(std::string_view name, float fadeLength) {
    int i = Find(name);
    if (i < 0) {
        Log::Error("[ClipAnimation] No clip " + std::string(name) + " on " + gameObject()->name);
        return false;
    }
    queue_.clear();
    Begin(i, fadeLength);
    return true;
}

bool ClipAnimation::PlayQueued(std::string_view name, float fadeLength) {
    int i = Find(name);
    if (i < 0) {
        Log::Error("[ClipAnimation] No clip " + std::string(name) + " on " + gameObject()->name);
        return false;
    }
    // With nothing playing the clip starts at once. Otherwise it waits for the current clip to
    // end, which a looping clip of positive length does not do by itself.
    if (current_ < 0)
        Begin(i, fadeLength);
    else
        queue_.push_back({i, fadeLength});
    return true;
}

// Writes no pose and reports no clip end, so the object keeps the values last applied.
void ClipAnimation::Stop() {
    ++generation_;
    current_ = -1;
    fading_ = -1;
    queue_.clear();
}

void ClipAnimation::SetTime(float t) {
    if (current_ < 0) return;
    time_ = std::clamp(t, 0.0f, clips[static_cast<size_t>(current_)].length);
    // The next step then counts only events after this time; those jumped over do not fire.
    fresh_ = false;
    Pose();
}

// Poses the clip at time 0 before returning, but leaves its events to the next Advance. If a clip
// is playing, it becomes the source of the fade and keeps running; otherwise the fade starts from
// the captured values alone.
void ClipAnimation::Begin(int clip, float fade) {
    ++generation_;
    const AnimationClip& next = clips[static_cast<size_t>(clip)];
    fadeFrom_.clear();
    if (fade > 0 && current_ >= 0) {
        fading_ = current_;
        fadingTime_ = time_;
        fadeLength_ = fade;
        fadeElapsed_ = 0;
    } else if (fade > 0) {
        fading_ = -1;
        fadeLength_ = fade;
        fadeElapsed_ = 0;
    } else {
        fading_ = -1;
        fadeLength_ = 0;
    }
    // Must run before Pose overwrites these values. Each curve gets an entry, even when nothing
    // could be read, because Pose looks them up by curve index.
    if (fadeLength_ > 0)
        for (const auto& c : next.curves) {
            float v = 0;
            if (!Read(c, v) && !c.keys.empty()) v = c.keys.front().value;
            fadeFrom_.push_back(v);
        }
    current_ = clip;
    time_ = 0;
    // Marks that events at time 0 are still due.
    fresh_ = true;
    Pose();
}

bool ClipAnimation::Read(const ClipCurve& c, float& value) const {
    Transform* t = transform();
    if (!c.path.empty()) t = t->Find(c.path);
    if (!t) return false;
    if (c.channel == "x")
        value = t->localPosition().x;
    else if (c.channel == "y")
        value = t->localPosition().y;
    else if (c.channel == "scaleX")
        value = t->localScale().x;
    else if (c.channel == "scaleY")
        value = t->localScale().y;
    else if (c.channel == "rotation")
        value = t->localRotation();
    else {
        // The built-in names are tested first, so a binding called "x" or "rotation" is not
        // reached.
        for (const auto& b : bindings_)
            if (b.name == c.channel && b.get) {
                value = b.get();
                return true;
            }
        return false;
    }
    return true;
}

bool ClipAnimation::Apply(const ClipCurve& c, float value) {
    Transform* t = transform();
    if (!c.path.empty()) t = t->Find(c.path);
    // Bound channels sit inside this test too, so a path that finds no transform also stops the
    // callback.
    if (t) {
        Vector3 p = t->localPosition();
        Vector3 s = t->localScale();
        if (c.channel == "x") return p.x = value, t->SetLocalPosition(p), true;
        if (c.channel == "y") return p.y = value, t->SetLocalPosition(p), true;
        if (c.channel == "scaleX") return s.x = value, t->SetLocalScale(s), true;
        if (c.channel == "scaleY") return s.y = value, t->SetLocalScale(s), true;
        if (c.channel == "rotation") return t->SetLocalRotation(value), true;
        for (const auto& b : bindings_)
            if (b.name == c.channel && b.set) {
                b.set(value);
                return true;
            }
    }
    std::string key = c.path + "/" + c.channel;
    // Pose would hit the same missing channel again and again, so each path and channel pair is
    // reported once.
    if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
        warned_.push_back(key);
        Log::Warning("[ClipAnimation] Channel not found on " + gameObject()->name + ": " + key);
    }
    return false;
}

void ClipAnimation::Pose() {
    if (current_ < 0) return;
    const AnimationClip& clip = clips[static_cast<size_t>(current_)];
    // A fade of 0.4 with 0.1 elapsed gives 0.25, so a value going from 10 to 20 is written as
    // 12.5.
    const float w = fadeLength_ > 0 ? std::clamp(fadeElapsed_ / fadeLength_, 0.0f, 1.0f) : 1.0f;
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        const ClipCurve& c = clip.curves[i];
        float to = c.Sample(time_);
        if (w < 1) {
            float from = i < fadeFrom_.size() ? fadeFrom_[i] : to;
            // If the old clip drives the same channel, its moving value replaces the captured one.
            if (fading_ >= 0)
                for (const auto& oc : clips[static_cast<size_t>(fading_)].curves)
                    if (oc.channel == c.channel && oc.path == c.path) {
                        from = oc.Sample(fadingTime_);
                        break;
                    }
            to = from + (to - from) * w;
        }
        Apply(c, to);
    }
    // Channels only the fading clip has follow it until the fade ends.
    if (w < 1 && fading_ >= 0)
        for (const auto& oc : clips[static_cast<size_t>(fading_)].curves) {
            bool shared = false;
            for (const auto& c : clip.curves) shared = shared || (c.channel == oc.channel && c.path == oc.path);
            if (!shared) Apply(oc, oc.Sample(fadingTime_));
        }
}

// False tells the caller to stop at once: the handler started or stopped a clip, destroyed this
// component or deactivated its object.
bool ClipAnimation::Fire(const std::string& name, bool clipEnd) {
    const uint64_t gen = generation_;
    if (clipEnd)
        onClipEnd.Invoke(name);
    else
        onEvent.Invoke(name);
    return gen == generation_ && !destroyed() && gameObject()->activeInHierarchy();
}

bool ClipAnimation::Advance(float dt) {
    const AnimationClip& clip = clips[static_cast<size_t>(current_)];
    if (fading_ >= 0 || fadeLength_ > 0) {
        fadeElapsed_ += dt;
        if (fading_ >= 0) {
            const AnimationClip& old = clips[static_cast<size_t>(fading_)];
            fadingTime_ += dt;
            // The old clip keeps moving during the fade: a looping one wraps, another holds its
            // end.
            if (old.loop && old.length > 0)
                fadingTime_ = std::fmod(fadingTime_, old.length);
            else
                fadingTime_ = std::min(fadingTime_, old.length);
        }
        if (fadeElapsed_ >= fadeLength_) {
            fading_ = -1;
            fadeLength_ = 0;
        }
    }
    const float from = time_;
    float to = time_ + dt;
    // Later steps leave out their start time, since an event exactly there fired in the step
    // before.
    const bool inclusiveStart = fresh_;
    fresh_ = false;
    // Events passed in (from, to], plus those at the start of a fresh clip.
    auto fireRange = [&](float a, float b, bool inclusive) {
        for (const auto& e : clip.events) {
            const bool passed = (inclusive ? e.time >= a : e.time > a) && e.time <= b;
            if (passed && !Fire(e.name, false)) return false;
        }
        return true;
    };
    if (clip.loop && clip.length > 0) {
        float a = from;
        bool inclusive = inclusiveStart;
        // One step may cross several passes. With length 1, time 0.8 and dt 1.5, to is 2.3: two
        // clip ends are reported, each followed by the events at 0, and time ends at 0.3.
        while (to >= clip.length) {
            if (!fireRange(a, clip.length, inclusive)) return false;
            if (!Fire(clip.name, true)) return false;
            to -= clip.length;
            a = 0;
            inclusive = true;
            // An event at the very start belongs to the next pass; it fires
            // with the range below unless exactly on the boundary twice.
            if (!fireRange(0, 0, true)) return false;
            inclusive = false;
        }
        if (!fireRange(a, to, inclusive)) return false;
        // Written only after the handlers have run: had one begun another clip, this would
        // overwrite that clip's time.
        time_ = to;
        Pose();
        return true;
    }
    // Here the pose comes before the events, so handlers see the object where the step left it.
    to = std::min(to, clip.length);
    time_ = to;
    Pose();
    if (!fireRange(from, to, inclusiveStart)) return false;
    if (time_ >= clip.length) {
        // A copy, because the handler may change clips while the name is in use.
        const std::string name = clip.name;
        // Cleared before the call, so the handler sees nothing playing and a clip it starts is
        // kept. The queue moves on only if the handler left playback alone.
        current_ = -1;
        ++generation_;
        const uint64_t gen = generation_;
        onClipEnd.Invoke(name);
        if (gen != generation_ || destroyed()) return false;
        if (!queue_.empty()) {
            Queued q = queue_.front();
            queue_.erase(queue_.begin());
            // No clip is current at this point, so a queued fade starts from values read off the
            // object.
            Begin(q.clip, q.fade);
        }
    }
    return true;
}

void ClipAnimation::Start() {
    // A clip begun before Start is not replaced by the default.
    if (playAutomatically && current_ < 0 && !defaultClip.empty()) Play(defaultClip);
}

void ClipAnimation::Update() {
    if (current_ < 0) return;
    const float dt = (useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * speed;
    // A zero step still goes through for a fresh clip, so its events at time 0 fire even while
    // time stands still. A negative speed counts as zero and does not play backwards.
    if (dt <= 0 && !fresh_) return;
    Advance(std::max(0.0f, dt));
}

}  // namespace engine
