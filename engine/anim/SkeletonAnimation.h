#pragma once
// A skeleton of SkeletonData posed by animations on tracks.
//
//   auto* anim = go->GetComponent<engine::SkeletonAnimation>();
//   anim->SetAnimation(0, "run", true);                   // replaces track 0 at once
//   anim->SetAnimation(1, "shoot", false)->mixDuration = 0;
//   anim->AddEmptyAnimation(1, 0.5f, 0.1f);               // 0.1 s after "shoot" started, fade out over 0.5 s
//   anim->onEvent.Add([this](engine::TrackEntry* e, const engine::SkeletonEvent& ev) {
//       if (ev.name == "shoot") Fire();
//   }, this);                                              // never called once `this` is destroyed
//
// Tracks are layered: a higher track's keys override a lower one's for the
// bones they key. Time is game time (Time::deltaTime) × `timeScale` × the
// track's scale × the entry's `timeScale`; the engine advances every enabled
// skeleton once per frame after the components' Update, then moves the bones
// driven by BoneDriver and the objects on BoneFollower.
//
// Callbacks: start (when an entry first plays, after its delay), complete
// (each time a looping entry wraps; once when a non-looping one reaches its
// end) and event (each keyed event whose time is passed). Entry callbacks run
// first, then the component's listeners. A finished non-looping entry stays
// current, holding its last pose, until something replaces it. The empty
// animation ("<empty>") fades a track back to the tracks below it over its mix
// duration and then leaves the track empty.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"  // before the registry, whose templates use it
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class SkeletonAnimation;

// One animation on a track, playing or queued. Handles are shared: holding
// one after it left its track is safe (it simply no longer plays).
class TrackEntry {
public:
    static constexpr const char* kEmptyName = "<empty>";

    TrackEntry() = default;
    TrackEntry(const TrackEntry&) = delete;  // name_ may point into the entry itself
    TrackEntry& operator=(const TrackEntry&) = delete;

    const std::string& animationName() const { return *name_; }
    const SkeletonData::Animation* animation() const { return animation_; }
    bool IsEmptyAnimation() const { return animation_ == nullptr; }
    int trackIndex() const { return track_; }
    float duration() const { return animation_ ? animation_->duration : 0.0f; }

    bool loop = false;
    float timeScale = 1;
    // Cross-fade from the entry it replaces on its track, in seconds.
    float mixDuration = 0;
    // Kept for callers that set it; there are no attachment timelines to gate.
    float mixAttachmentThreshold = 0;

    // Seconds still to wait before it starts (queued entries: measured on the
    // entry before it, from that entry's start).
    float delay() const { return delay_; }
    float trackTime() const { return trackTime_; }
    // Position in the animation: wrapped when looping, held at the end otherwise.
    float animationTime() const;
    float mixTime() const { return mixTime_; }
    bool started() const { return started_; }
    // Reached its end at least once.
    bool isComplete() const { return completed_; }
    // Not on any track: what a failed set or add returns (setting it is harmless).
    bool detached() const { return detached_; }

    std::function<void(TrackEntry*)> onStart;
    std::function<void(TrackEntry*)> onComplete;
    std::function<void(TrackEntry*, const SkeletonEvent&)> onEvent;

private:
    friend class SkeletonAnimation;
    std::shared_ptr<const SkeletonData> data_;  // keeps animation_ valid while the handle lives
    const SkeletonData::Animation* animation_ = nullptr;
    // The animation's own name (kept alive by data_), or ownName_: entries are
    // made every few frames and must not copy names onto the heap.
    const std::string* name_ = &EmptyName();
    std::string ownName_;
    static const std::string& EmptyName();
    int track_ = -1;
    float delay_ = 0;
    float trackTime_ = 0;
    float mixTime_ = 0;
    bool started_ = false;
    bool advanced_ = false;  // has been advanced at least once (first window includes time 0)
    bool completed_ = false;
    bool detached_ = false;
    std::shared_ptr<TrackEntry> mixingFrom_;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

namespace detail {
bool ListenerOwnerGone(const Ref<Object>& owner);
}

// Callbacks of a skeleton, each optionally tied to an owner object: a listener
// whose owner is destroyed is skipped and dropped.
template <class... Args>
class AnimationListeners {
public:
    using Fn = std::function<void(Args...)>;
    int Add(Fn fn, const Object* owner = nullptr) {
        int id = next_++;
        items_.push_back({id, std::move(fn), Ref<Object>(const_cast<Object*>(owner)), owner != nullptr});
        return id;
    }
    void Remove(int id) {
        for (auto& it : items_)
            if (it.id == id) it.removed = true;
    }
    void Clear() {
        for (auto& it : items_) it.removed = true;
    }
    size_t size() const {
        size_t n = 0;
        for (const auto& it : items_) n += !it.removed;
        return n;
    }
    void Invoke(Args... args) {
        // Listeners may add or remove listeners while they run.
        // Listeners added meanwhile wait for the next call.
        ++depth_;
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i) {
            if (items_[i].removed) continue;
            if (items_[i].owned && detail::ListenerOwnerGone(items_[i].owner)) {
                items_[i].removed = true;
                continue;
            }
            Fn fn = items_[i].fn;  // the vector may grow during the call
            fn(args...);
        }
        if (--depth_ == 0) std::erase_if(items_, [](const Item& it) { return it.removed; });
    }

private:
    struct Item {
        int id;
        Fn fn;
        Ref<Object> owner;
        bool owned;
        bool removed = false;
    };
    std::vector<Item> items_;
    int next_ = 1;
    int depth_ = 0;
};

class SkeletonAnimation final : public Component {
public:
    // Settings.
    std::string skeletonDataPath;  // "Skeletons/<name>"
    std::string animationName;     // played on track 0 when the skeleton is built
    bool loop = true;              // for animationName
    bool initialFlipX = false;     // mirrored when built
    std::string initialSkinName;   // empty = the default skin
    float timeScale = 1;           // the whole skeleton

    static void DeclareFields(Fields<SkeletonAnimation>& f);
    const char* TypeName() const override { return "SkeletonAnimation"; }

    static constexpr int kMaxTracks = 16;

    // Builds the skeleton from skeletonDataPath: setup pose, initial flip and
    // skin, then animationName on track 0. Done on first use; `overwrite`
    // rebuilds (after changing the settings). False when the data is missing.
    bool Initialize(bool overwrite = false);
    bool valid() const { return data_ != nullptr; }
    const SkeletonData* data() const { return data_.get(); }

    // ---- tracks ----
    // Replaces the track's current entry and drops its queue. Never returns
    // null: an unknown name is logged and answered with a detached entry.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry. delay > 0: seconds after that
    // entry starts; delay <= 0: at its end (end of its current loop when
    // looping) plus delay, less the mix. On an empty track it starts after delay.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
    void SetEmptyAnimations(float mixDuration);
    // Current entry (playing or waiting its delay), null when the track is empty.
    TrackEntry* GetCurrent(int track) const;
    // Name of the current animation; "" when the track is empty or fading out
    // on the empty animation.
    std::string CurrentAnimationName(int track) const;
    bool IsPlaying(int track, std::string_view name) const;
    void ClearTrack(int track);
    void ClearTracks();  // bones go back to the setup pose at the next update
    void SetTrackTimeScale(int track, float scale);
    float GetTrackTimeScale(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    AnimationListeners<TrackEntry*> onStart;
    AnimationListeners<TrackEntry*> onComplete;
    AnimationListeners<TrackEntry*, const SkeletonEvent&> onEvent;

    // ---- look ----
    bool flipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    // False (and logged) for an unknown skin; "" or "default" = default skin only.
    bool SetSkin(std::string_view name);
    const std::string& skinName() const { return skinName_; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    // ---- bones ----
    struct BonePose {
        Vector2 position;
        float rotation = 0;     // degrees: direction of the bone's x axis in the world
        Vector2 scale{1, 1};    // x, and y signed: negative when mirrored
        bool mirrored = false;  // by the flip, the object's scale or the bone's own
        Affine2D matrix;        // bone space -> world
    };
    int FindBone(std::string_view name) const;  // -1 when unknown
    bool TryGetBoneWorldPose(int bone, BonePose* out) const;
    bool TryGetBoneWorldPose(std::string_view bone, BonePose* out) const;
    // The object's position (and rotation) when the bone is unknown (logged once).
    Vector3 GetBoneWorldPosition(std::string_view bone) const;
    float GetBoneWorldRotation(std::string_view bone) const;
    // Moves a bone so its origin sits at a world point, until the next pose.
    void SetBoneWorldPosition(int bone, Vector2 world);
    void SetBoneWorldPosition(std::string_view bone, Vector2 world);
    // Turns a bone so its x axis points along a world direction, until the
    // next pose.
    void SetBoneWorldDirection(int bone, Vector2 worldDirection);
    // Skeleton space -> world: the object's transform with the flip.
    Affine2D SkeletonToWorld() const;

    // ---- drawing ----
    struct DrawItem {
        const SkeletonData::Slot* slot = nullptr;
        const SkeletonData::Attachment* attachment = nullptr;
        Affine2D world;  // attachment centre and axes; width/height in the attachment
        Color color;     // skeleton × slot × attachment
    };
    // Visible attachments in draw order (the slots' order).
    void CollectDrawItems(std::vector<DrawItem>& out) const;
    const SkeletonData::Attachment* GetAttachment(int slot) const;

    // ---- engine side ----
    // Advances the tracks by `deltaTime` (before the skeleton's and the tracks'
    // scales), fires the callbacks and poses the bones.
    void UpdateAnimation(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
        float timeScale = 1;
    };
    struct Local {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };

    bool EnsureInitialized() { return initialized_ ? data_ != nullptr : Initialize(false); }
    Track* GetTrack(int track, bool create, const char* op);
    const SkeletonData::Animation* FindAnimationOrWarn(std::string_view name, const char* op);
    TrackEntryPtr NewEntry(int track, const SkeletonData::Animation* anim, bool loop);
    TrackEntryPtr Detached(std::string_view name);
    void SetCurrent(Track& t, TrackEntryPtr entry);
    TrackEntryPtr Queue(int track, const SkeletonData::Animation* anim, bool loop, float delay, float mix,
                        const char* op);
    void UpdateTrack(size_t index, float delta);
    // Each returns false when a callback changed the track, the skeleton or
    // destroyed the object: the caller stops working on the entry.
    bool Same(const Track& t, const TrackEntryPtr& e, uint64_t gen) const;
    bool AdvanceEntry(Track& t, const TrackEntryPtr& e, float delta, uint64_t gen);
    bool FireEvent(Track& t, const TrackEntryPtr& e, const SkeletonEvent& ev, uint64_t gen);
    bool FireComplete(Track& t, const TrackEntryPtr& e, uint64_t gen);
    bool FireStart(Track& t, const TrackEntryPtr& e, uint64_t gen);
    void ApplyPose();
    void ComputeMatrices(int fromBone);
    void ResolveAttachments();
    void WarnOnce(const std::string& key, const std::string& text) const;

    std::shared_ptr<const SkeletonData> data_;
    bool initialized_ = false;
    std::vector<std::shared_ptr<Track>> tracks_;
    uint64_t generation_ = 0;  // bumped by a rebuild
    std::vector<Local> locals_;
    std::vector<Affine2D> bones_;  // skeleton space
    std::vector<const SkeletonData::Attachment*> attachments_;
    const SkeletonData::Skin* skin_ = nullptr;
    std::string skinName_;
    bool flipX_ = false;
    Color color_ = Color::White();
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
