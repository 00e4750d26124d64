#pragma once
// Named clips on a plain object (a banner, a label, a boat, a charge): each
// clip has a length, key curves on channels and keyed events. One clip plays
// at a time; Play switches at once, CrossFade blends from the clip playing
// over a fade, PlayQueued waits for the clip playing to end.
//
// Channels: "x", "y" (local position), "scaleX", "scaleY", "rotation" (local,
// degrees) of the object's own transform or of a child (`path`), and any name
// bound in code with BindChannel ("alpha" of a sprite, a text's colour...).
// A curve on a channel that is neither is logged once and skipped.
//
// Template form:
//   {"type": "ClipAnimation", "defaultClip": "Show", "playAutomatically": true,
//    "clips": [{"name": "Show", "length": 1.5, "loop": false,
//               "curves": [{"channel": "scaleX", "keys": [[0, 0], [0.2, 1.2], [0.3, 1]]},
//                          {"channel": "alpha", "path": "Label", "stepped": false,
//                           "keys": [[1.2, 1], [1.5, 0]]}],
//               "events": [{"time": 1.5, "name": "Done"}]}]}
//
// Time is game time (stops at a time scale of 0) unless `useUnscaledTime`.
// Events fire once each time the playing clip passes their time (a looping
// clip every pass, an event at 0 when the clip starts); the clip fading out
// fires none. A clip that is not looping ends on its last pose and reports
// onClipEnd; the queue then starts its next clip. Listeners may play, stop or
// destroy: the rest of that frame's work is then dropped.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"

namespace engine {

struct ClipKey {
    float time = 0;
    float value = 0;
};

struct ClipCurve {
    std::string channel;
    std::string path;  // child below the object; empty = the object itself
    bool stepped = false;
    std::vector<ClipKey> keys;  // by time
    float Sample(float t) const;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
};

void from_json(const nlohmann::ordered_json& j, AnimationClip& clip);

class ClipAnimation : public Component {
public:
    // Settings.
    std::vector<AnimationClip> clips;
    std::string defaultClip;
    bool playAutomatically = false;
    bool useUnscaledTime = false;
    float speed = 1;

    static void DeclareFields(Fields<ClipAnimation>& f);
    const char* TypeName() const override { return "ClipAnimation"; }

    // Adds a clip, or replaces the one of the same name.
    void AddClip(AnimationClip clip);
    bool HasClip(std::string_view name) const;
    // Length in seconds; 0 for an unknown clip.
    float GetClipLength(std::string_view name) const;

    // A channel of the caller's own (set and read by these functions).
    void BindChannel(std::string name, std::function<void(float)> set, std::function<float()> get = {});

    // Unknown clips are logged and change nothing (false).
    bool Play(std::string_view name);
    bool CrossFade(std::string_view name, float fadeLength);
    bool PlayQueued(std::string_view name, float fadeLength = 0);
    void Stop();  // the pose stays; the queue is emptied

    bool isPlaying() const { return current_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    // Name of the clip playing, or "".
    const std::string& currentClip() const;
    float time() const { return time_; }
    size_t queuedCount() const { return queue_.size(); }

    // Samples the current clip at `time` without firing events.
    void SetTime(float t);

    AnimationListeners<const std::string&> onEvent;    // event name
    AnimationListeners<const std::string&> onClipEnd;  // clip name

    void Start() override;
    void Update() override;

private:
    struct Binding {
        std::string name;
        std::function<void(float)> set;
        std::function<float()> get;
    };
    struct Queued {
        int clip;
        float fade;
    };
    int Find(std::string_view name) const;
    void Begin(int clip, float fade);
    bool Apply(const ClipCurve& c, float value);
    bool Read(const ClipCurve& c, float& value) const;
    void Pose();
    bool Advance(float dt);  // false when a listener took over
    bool Fire(const std::string& evt, bool clipEnd);

    std::vector<Binding> bindings_;
    std::vector<Queued> queue_;
    int current_ = -1;
    float time_ = 0;
    bool fresh_ = false;  // events at time 0 still due
    // Cross-fade: the clip fading out keeps running without events; channels
    // it lacks start from the value they had when the fade began.
    int fading_ = -1;
    float fadingTime_ = 0;
    float fadeLength_ = 0;
    float fadeElapsed_ = 0;
    std::vector<float> fadeFrom_;  // per curve of the current clip
    uint64_t generation_ = 0;
    std::vector<std::string> warned_;
};

}  // namespace engine
