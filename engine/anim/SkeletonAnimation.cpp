/*
 * Plays keyed animations on numbered tracks and turns them into bone matrices and draw items.
 * UpdateAnimation advances the tracks by the frame's time, firing callbacks on the way; ApplyPose
 * then rebuilds the local pose from the setup pose, blends the tracks over it in order and lets
 * ComputeMatrices chain it into skeleton space. Bone queries, bone overrides and draw items work
 * on those matrices, so an override lasts until the next ApplyPose. Callbacks may replace entries,
 * rebuild the skeleton or destroy the component, so the advancing code checks the generation
 * counter and the current entry after them.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/BoneDriver.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonSystem.h"
#include "engine/core/BlockPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/Log.h"

namespace engine {

// The engine is a plain static library: registering the three skeleton
// components here, in the file every user of skeletons pulls in, keeps a
// template that names only a BoneDriver or BoneFollower working.

bool detail::ListenerOwnerGone(const Ref<Object>& owner) { return IsGoingAway(owner); }

// With a duration of 2, a track time of 5 gives 1 when looping and 2 when not. The test for a zero
// duration comes first because fmod by zero gives NaN.
float TrackEntry::animationTime() const {
    float d = duration();
    if (d <= 0) return 0;
    if (loop) return std::fmod(trackTime_, d);
    return std::min(trackTime_, d);
}

void SkeletonAnimation::DeclareFields(Fields<SkeletonAnimation>& f) {
    f.Add("skeletonDataPath", &SkeletonAnimation::skeletonDataPath)
        .Add("animationName", &SkeletonAnimation::animationName)
        .Add("loop", &SkeletonAnimation::loop)
        .Add("initialFlipX", &SkeletonAnimation::initialFlipX)
        .Add("initialSkinName", &SkeletonAnimation::initialSkinName)
        .Add("timeScale", &SkeletonAnimation::timeScale);
}

// The key alone decides, not the text: an unknown animation asked for through SetAnimation and
// then AddAnimation is logged once, under the first caller's name. Initialize does not clear the
// set.
void SkeletonAnimation::WarnOnce(const std::string& key, const std::string& text) const {
    if (warned_.insert(key).second) Log::Error(text);
}

// Returns whether there is skeleton data. An empty path leaves `initialized_` false, so a later
// call tries again; a failed load leaves it true, so later calls return false without loading
// until `overwrite` is passed.
bool SkeletonAnimation::Initialize(bool overwrite) {
    if (initialized_ && !overwrite) return data_ != nullptr;
    if (skeletonDataPath.empty()) {
        // Not built yet: added by code, which sets the path next.
        WarnOnce("#path", "[SkeletonAnimation] No skeleton data set on " + name());
        return false;
    }
    // Set before SetSkin and SetAnimation below, which ask for an initialized skeleton themselves
    // and must not start a second build.
    initialized_ = true;
    // Tells an UpdateTrack or UpdateAnimation still on the stack, when a callback got here, that
    // its tracks have been replaced.
    ++generation_;
    tracks_.clear();
    data_.reset();
    locals_.clear();
    bones_.clear();
    attachments_.clear();
    skin_ = nullptr;
    skinName_ = "default";
    flipX_ = initialFlipX;
    data_ = SkeletonData::Load(skeletonDataPath);  // logs a missing or invalid file once
    if (!data_) return false;
    locals_.resize(data_->bones.size());
    bones_.resize(data_->bones.size());
    // SetSkin resolves the attachments itself when it succeeds, so the fallback runs just for an
    // empty or unknown skin name.
    if (initialSkinName.empty() || !SetSkin(initialSkinName)) ResolveAttachments();
    // Gives the bones their setup pose now. The animation set next shows after the first update,
    // since ApplyPose skips entries that have not started.
    ApplyPose();
    if (!animationName.empty()) SetAnimation(0, animationName, loop);
    return true;
}

// ---- tracks -------------------------------------------------------------------

SkeletonAnimation::Track* SkeletonAnimation::GetTrack(int track, bool create, const char* op) {
    if (track < 0 || track >= kMaxTracks) {
        WarnOnce(std::string("#track") + std::to_string(track),
                 std::string("[SkeletonAnimation] ") + op + ": track out of range=" + std::to_string(track));
        return nullptr;
    }
    // Asking for track 3 on an empty list creates tracks 0 to 3. Tracks are held by shared
    // pointer, so a Track* stays valid when the vector grows.
    if (static_cast<size_t>(track) >= tracks_.size()) {
        if (!create) return nullptr;
        while (tracks_.size() <= static_cast<size_t>(track)) tracks_.push_back(std::make_shared<Track>());
    }
    return tracks_[track].get();
}

// Null means either no data or an unknown name; just the second is logged here.
const SkeletonData::Animation* SkeletonAnimation::FindAnimationOrWarn(std::string_view animName, const char* op) {
    const SkeletonData::Animation* a = data_ ? data_->FindAnimation(animName) : nullptr;
    if (!a && data_)
        WarnOnce("#anim" + std::string(animName), std::string("[SkeletonAnimation] ") + op +
                                                      ": animation not found in " + skeletonDataPath + "=" +
                                                      std::string(animName));
    return a;
}

const std::string& TrackEntry::EmptyName() {
    static const std::string name = kEmptyName;
    return name;
}

// A null `anim` makes an empty animation, used to fade a track out. The entry stores `data_` next
// to raw pointers to the animation and its name, which belong to that data.
TrackEntryPtr SkeletonAnimation::NewEntry(int track, const SkeletonData::Animation* anim, bool loopIt) {
    auto e = std::allocate_shared<TrackEntry>(BlockAllocator<TrackEntry>{});
    e->data_ = data_;
    e->animation_ = anim;
    if (anim) e->name_ = &anim->name;
    e->track_ = track;
    e->loop = loopIt;
    e->mixDuration = data_ ? data_->defaultMix : 0.0f;
    return e;
}

// Stands in for an entry when a request fails, so the caller can still set fields and callbacks on
// the result. It is put on no track and so does not advance. The name is copied because the view
// may not outlive the call.
TrackEntryPtr SkeletonAnimation::Detached(std::string_view animName) {
    auto e = std::allocate_shared<TrackEntry>(BlockAllocator<TrackEntry>{});
    e->ownName_.assign(animName);
    e->name_ = &e->ownName_;
    e->detached_ = true;
    return e;
}

// Makes `entry` current and drops whatever was queued. With A playing, setting B and then C before
// an update makes C fade from A, and B is gone.
void SkeletonAnimation::SetCurrent(Track& t, TrackEntryPtr entry) {
    t.queue.clear();
    if (TrackEntryPtr old = t.current) {
        // An entry replaced before it ever played hands on what it was fading from.
        entry->mixingFrom_ = old->started_ ? old : old->mixingFrom_;
        // Cleared after the line above has read it. This keeps a fade one level deep: interrupting
        // a fade from A to B with C blends from B's own pose, not from the A and B mixture.
        old->mixingFrom_.reset();
    }
    t.current = std::move(entry);
}

// The entry starts on the next update, not here, which leaves the caller time to set callbacks
// such as onStart on the result. An unknown name or a bad track leaves what is playing untouched.
TrackEntryPtr SkeletonAnimation::SetAnimation(int track, std::string_view animName, bool loopIt) {
    if (!EnsureInitialized()) return Detached(animName);
    const SkeletonData::Animation* anim = FindAnimationOrWarn(animName, "SetAnimation");
    if (!anim) return Detached(animName);
    Track* t = GetTrack(track, true, "SetAnimation");
    if (!t) return Detached(animName);
    TrackEntryPtr e = NewEntry(track, anim, loopIt);
    SetCurrent(*t, e);
    return e;
}

TrackEntryPtr SkeletonAnimation::Queue(int track, const SkeletonData::Animation* anim, bool loopIt, float delay,
                                       float mix, const char* op) {
    Track* t = GetTrack(track, true, op);
    if (!t) return Detached(anim ? anim->name : TrackEntry::kEmptyName);
    TrackEntryPtr e = NewEntry(track, anim, loopIt);
    e->mixDuration = mix;
    // Nothing to wait for: the entry becomes current, and UpdateTrack counts its delay down before
    // starting it. A negative delay counts as 0.
    if (!t->current) {
        SetCurrent(*t, e);
        e->delay_ = std::max(0.0f, delay);
        return e;
    }
    const TrackEntryPtr& last = t->queue.empty() ? t->current : t->queue.back();
    // A positive delay is a track time of the entry before; zero or less is relative to its end.
    // With duration 2, mix 0.2 and delay 0, a non-looping entry gives 2 - 0.2 = 1.8. A looping one
    // already at 5 ends its present pass at 2 * (1 + 2) = 6, which gives 5.8.
    if (delay <= 0) {
        float d = last->duration();
        if (d > 0) {
            if (last->loop)
                delay += d * (1.0f + std::floor(last->trackTime_ / d));
            else
                delay += std::max(d, last->trackTime_);
        } else {
            delay += last->trackTime_;
        }
        delay -= mix;  // so that the fade ends where the entry before ends
    }
    // On a queued entry `delay_` is the track time of the entry before at which this one takes
    // over; on a current entry that has not started it is a countdown.
    e->delay_ = delay;
    t->queue.push_back(e);
    return e;
}

TrackEntryPtr SkeletonAnimation::AddAnimation(int track, std::string_view animName, bool loopIt, float delay) {
    if (!EnsureInitialized()) return Detached(animName);
    const SkeletonData::Animation* anim = FindAnimationOrWarn(animName, "AddAnimation");
    if (!anim) return Detached(animName);
    // The start time is worked out from the default mix here, so changing `mixDuration` on the
    // returned entry later alters the fade but not when it begins.
    return Queue(track, anim, loopIt, delay, data_->defaultMix, "AddAnimation");
}

TrackEntryPtr SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    if (!EnsureInitialized()) return Detached(TrackEntry::kEmptyName);
    Track* t = GetTrack(track, true, "SetEmptyAnimation");
    if (!t) return Detached(TrackEntry::kEmptyName);
    // With no timelines of its own, the entry lets ApplyPose fade the old animation's channels
    // back to what the lower tracks left. UpdateTrack empties the track once that fade is over.
    TrackEntryPtr e = NewEntry(track, nullptr, false);
    e->mixDuration = std::max(0.0f, mixDuration);
    SetCurrent(*t, e);
    return e;
}

TrackEntryPtr SkeletonAnimation::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (!EnsureInitialized()) return Detached(TrackEntry::kEmptyName);
    return Queue(track, nullptr, false, delay, std::max(0.0f, mixDuration), "AddEmptyAnimation");
}

void SkeletonAnimation::SetEmptyAnimations(float mixDuration) {
    for (int i = 0; i < trackCount(); ++i)
        if (tracks_[i]->current) SetEmptyAnimation(i, mixDuration);
}

// May be an entry still waiting out its delay. The track owns it, so the pointer is good only
// while something holds the entry.
TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[track]->current.get();
}

// An idle track and an empty animation both give an empty string.
std::string SkeletonAnimation::CurrentAnimationName(int track) const {
    const TrackEntry* e = GetCurrent(track);
    return e && !e->IsEmptyAnimation() ? *e->name_ : std::string();
}

bool SkeletonAnimation::IsPlaying(int track, std::string_view animName) const {
    const TrackEntry* e = GetCurrent(track);
    return e && !e->IsEmptyAnimation() && *e->name_ == animName;
}

// Cuts without a fade and without callbacks. The next ApplyPose starts from the setup pose, so
// what the track had keyed disappears then. The track's time scale stays.
void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    tracks_[track]->current.reset();
    tracks_[track]->queue.clear();
}

void SkeletonAnimation::ClearTracks() {
    for (auto& t : tracks_) {
        t->current.reset();
        t->queue.clear();
    }
}

// Creates the track if needed, so the scale can be set before anything plays on it. It belongs to
// the track and carries over from entry to entry.
void SkeletonAnimation::SetTrackTimeScale(int track, float scale) {
    if (Track* t = GetTrack(track, true, "SetTrackTimeScale")) t->timeScale = scale;
}

float SkeletonAnimation::GetTrackTimeScale(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return 1;
    return tracks_[track]->timeScale;
}

// ---- advancing ---------------------------------------------------------------

bool SkeletonAnimation::Same(const Track& t, const TrackEntryPtr& e, uint64_t gen) const {
    // IsGoingAway is tested first, ahead of reading members of a component that may be on its way
    // out. Comparing the entry catches a callback that played or cleared something on this track.
    return !IsGoingAway(this) && gen == generation_ && t.current == e;
}

// The entry's own callback runs before the component's listeners, which are skipped if it took
// over. It is called through a copy because it may assign `onStart` anew, which would destroy the
// function while it runs.
bool SkeletonAnimation::FireStart(Track& t, const TrackEntryPtr& e, uint64_t gen) {
    if (e->onStart) {
        auto fn = e->onStart;
        fn(e.get());
        if (!Same(t, e, gen)) return false;
    }
    onStart.Invoke(e.get());
    return Same(t, e, gen);
}

bool SkeletonAnimation::FireComplete(Track& t, const TrackEntryPtr& e, uint64_t gen) {
    // Set before the callbacks so that they already see the entry as completed. A looping entry
    // comes through here once per finished pass.
    e->completed_ = true;
    if (e->onComplete) {
        auto fn = e->onComplete;
        fn(e.get());
        if (!Same(t, e, gen)) return false;
    }
    onComplete.Invoke(e.get());
    return Same(t, e, gen);
}

bool SkeletonAnimation::FireEvent(Track& t, const TrackEntryPtr& e, const SkeletonEvent& ev, uint64_t gen) {
    if (e->onEvent) {
        auto fn = e->onEvent;
        fn(e.get(), ev);
        if (!Same(t, e, gen)) return false;
    }
    onEvent.Invoke(e.get(), ev);
    return Same(t, e, gen);
}

// Moves the entry by `delta` and fires what lies after the old time, up to and including the new
// one. False means a callback took over, and the caller must stop working on this entry.
bool SkeletonAnimation::AdvanceEntry(Track& t, const TrackEntryPtr& e, float delta, uint64_t gen) {
    // The first advance of an entry includes time 0 (its window opens at -1).
    const double prev = e->advanced_ ? e->trackTime_ : -1.0;
    // The time moves before the events fire, so callbacks read the frame's final time and not the
    // time of the event.
    e->trackTime_ += delta;
    e->advanced_ = true;
    const double now = e->trackTime_;
    const double d = e->duration();
    const SkeletonData::Animation* a = e->animation_;

    // A looping entry of zero length comes here too, since the looping branch divides by the
    // duration. The early break relies on events being sorted by time.
    if (!e->loop || d <= 0) {
        if (a)
            for (const SkeletonEvent& ev : a->events) {
                if (ev.time > d) break;
                if (ev.time > prev && ev.time <= now && !FireEvent(t, e, ev, gen)) return false;
            }
        // True just on the advance that crosses the end. With a duration of 0 this is the first
        // one, as -1 < 0 and now >= 0.
        if (prev < d && now >= d && !FireComplete(t, e, gen)) return false;
        return true;
    }

    // Looping: walk each pass the frame went through; a pass's events come
    // before its complete.
    double first = prev < 0 ? 0 : std::floor(prev / d);
    // With d = 1, prev = 0.8 and now = 2.3, passes 0 to 2 are walked: events in (0.8, 1] and a
    // complete, then a whole pass and a complete, then events from 0 to 0.3 with no complete.
    const double last = std::floor(now / d);
    bool openFirst = prev >= 0;
    // Events and completes of the earlier passes are dropped. The first pass kept is walked from
    // its beginning, hence `openFirst` is cleared.
    if (last - first > 100) {  // a huge step: keep the last hundred passes
        first = last - 100;
        openFirst = false;
    }
    // Counted in whole passes: a double counter would stop moving at huge values.
    const int passes = static_cast<int>(last - first);
    for (int k = 0; k <= passes; ++k) {
        const double i = first + k;
        // If the last frame ended exactly on a pass boundary, `lo` is 0 here and an event at 0,
        // already fired then, does not fire again. A pass entered during this frame opens at -1 to
        // include it.
        const double lo = (k == 0 && openFirst) ? prev - i * d : -1.0;
        const double hi = (k == passes) ? now - i * d : d;
        if (a)
            for (const SkeletonEvent& ev : a->events) {
                if (ev.time > hi) break;
                if (ev.time > lo && !FireEvent(t, e, ev, gen)) return false;
            }
        if (k < passes && !FireComplete(t, e, gen)) return false;
    }
    return true;
}

// Handles one entry per round of the loop; `d` is the frame time still to spend, in track time
// before the entry's own scale. Callbacks and the queue can make another entry current, which then
// gets its own round.
void SkeletonAnimation::UpdateTrack(size_t index, float delta) {
    const uint64_t gen = generation_;
    std::shared_ptr<Track> keep = tracks_[index];  // callbacks may rebuild the skeleton
    Track& t = *keep;
    float d = std::max(0.0f, delta * t.timeScale);
    // Bounded: callbacks may keep replacing the entry.
    for (int guard = 0; guard < 32; ++guard) {
        // A shared copy, so the entry outlives a callback that replaces it.
        TrackEntryPtr e = t.current;
        if (!e) return;
        const float es = std::max(0.0f, e->timeScale);
        if (!e->started_) {
            // The delay runs at the entry's time scale. With a delay of 0.1, d = 0.25 and a scale
            // of 2, it reaches -0.4, so 0.4 / 2 = 0.2 of the frame is left to play. The division
            // undoes the scale because AdvanceEntry applies it again.
            if (e->delay_ > 0) {
                e->delay_ -= d * es;
                if (e->delay_ > 0) return;
                float over = -e->delay_;
                e->delay_ = 0;
                d = es > 0 ? over / es : 0;
            }
            // Set before the callback: if that plays something else, SetCurrent sees this entry as
            // started and fades from it.
            e->started_ = true;
            if (!FireStart(t, e, gen)) {
                if (IsGoingAway(this) || gen != generation_) return;
                // The replacement gets a round with no time, so it starts and shows its first pose
                // in this same frame.
                d = 0;
                continue;
            }
        }
        // The outgoing entry keeps moving at its own time scale, but not through AdvanceEntry, so
        // it fires no events or completes. The length of the fade follows the incoming entry's
        // scale.
        if (TrackEntryPtr& from = e->mixingFrom_) {
            if (e->mixDuration <= 0 || e->mixTime_ >= e->mixDuration) {
                from.reset();
            } else {
                from->trackTime_ += d * std::max(0.0f, from->timeScale);
                e->mixTime_ += d * es;
                if (e->mixTime_ >= e->mixDuration) from.reset();
            }
        }
        if (!AdvanceEntry(t, e, d * es, gen)) {
            if (IsGoingAway(this) || gen != generation_) return;
            d = 0;
            continue;
        }
        // This entry has had the whole frame by now, so its events and completes come before the
        // next one's start. At time 1.9 with the next due at 1.8, the remaining 0.1 is divided by
        // this entry's scale and passed on.
        if (!t.queue.empty()) {
            TrackEntryPtr next = t.queue.front();
            if (e->trackTime_ >= next->delay_) {
                // The rest of this frame's time goes to the next entry.
                float over = e->trackTime_ - next->delay_;
                t.queue.pop_front();
                // Zeroed because `delay_` would otherwise be read as a countdown in the next
                // round.
                next->delay_ = 0;
                next->mixingFrom_ = e;
                // Drops the older fade so that entries do not pile up in a chain.
                e->mixingFrom_.reset();
                t.current = next;
                d = es > 0 ? over / es : 0;
                continue;
            }
        }
        // Once faded out, the track goes idle. With something queued the empty entry must stay, as
        // its track time is what the queue waits on.
        if (e->IsEmptyAnimation() && !e->mixingFrom_ && t.queue.empty()) t.current.reset();
        return;
    }
}

void SkeletonAnimation::UpdateAnimation(float deltaTime) {
    if (!EnsureInitialized()) return;
    const float delta = std::max(0.0f, deltaTime * timeScale);
    const uint64_t gen = generation_;
    // The size is read again in each round because callbacks may add tracks; a track added this
    // way is advanced in the same frame.
    for (size_t i = 0; i < tracks_.size(); ++i) {
        UpdateTrack(i, delta);
        if (IsGoingAway(this) || gen != generation_) break;
    }
    // Posing follows once all tracks have moved, since higher tracks blend over lower ones. After
    // a rebuild in a callback, it poses the new skeleton.
    if (!IsGoingAway(this) && data_) ApplyPose();
}

// ---- posing ------------------------------------------------------------------

namespace {

// Keyed value of a timeline made absolute against the bone's setup pose.
void Keyed(const SkeletonData::Bone& setup, const SkeletonData::Timeline& tl, float time, float* a, float* b) {
    float x = 0, y = 0;
    tl.Evaluate(time, &x, &y);
    // Translate and rotate keys are offsets, scale keys are factors: a setup rotation of 30 with a
    // key of 10 gives 40, a setup scale of 2 with a key of 1.5 gives 3.
    switch (tl.kind) {
        case SkeletonData::TimelineKind::Translate:
            *a = setup.x + x;
            *b = setup.y + y;
            break;
        case SkeletonData::TimelineKind::Rotate:
            *a = setup.rotation + x;
            *b = 0;
            break;
        case SkeletonData::TimelineKind::Scale:
            *a = setup.scaleX * x;
            *b = setup.scaleY * y;
            break;
    }
}

}  // namespace

void SkeletonAnimation::ApplyPose() {
    if (!data_) return;
    const auto& setup = data_->bones;
    for (size_t i = 0; i < setup.size(); ++i)
        locals_[i] = {setup[i].x, setup[i].y, setup[i].rotation, setup[i].scaleX, setup[i].scaleY};

    // Reads what the setup pose and the tracks below have left so far, which is the base a fade
    // blends with.
    auto read = [this](int bone, SkeletonData::TimelineKind k, float* a, float* b) {
        const Local& l = locals_[bone];
        switch (k) {
            case SkeletonData::TimelineKind::Translate:
                *a = l.x;
                *b = l.y;
                break;
            case SkeletonData::TimelineKind::Rotate:
                *a = l.rotation;
                *b = 0;
                break;
            case SkeletonData::TimelineKind::Scale:
                *a = l.scaleX;
                *b = l.scaleY;
                break;
        }
    };
    auto write = [this](int bone, SkeletonData::TimelineKind k, float a, float b) {
        Local& l = locals_[bone];
        switch (k) {
            case SkeletonData::TimelineKind::Translate:
                l.x = a;
                l.y = b;
                break;
            case SkeletonData::TimelineKind::Rotate: l.rotation = a; break;
            case SkeletonData::TimelineKind::Scale:
                l.scaleX = a;
                l.scaleY = b;
                break;
        }
    };
    // Rotation takes the short way round: halfway from 350 to 10 is 360, not 180. Inputs are
    // passed by value, so the results may go into the variables they came from.
    auto mix = [](SkeletonData::TimelineKind k, float fa, float fb, float ta, float tb, float m, float* a, float* b) {
        if (k == SkeletonData::TimelineKind::Rotate) {
            *a = fa + Mathf::DeltaAngle(fa, ta) * m;
            *b = 0;
        } else {
            *a = fa + (ta - fa) * m;
            *b = fb + (tb - fb) * m;
        }
    };

    // Tracks in order: a higher track overrides what it keys. During a mix
    // the track shows the pose between "what it faded from" and "what it
    // plays", each over what the tracks below it left.
    for (const auto& tp : tracks_) {
        const TrackEntry* e = tp->current.get();
        // An entry waiting out its delay does not touch the pose yet.
        if (!e || !e->started_) continue;
        const TrackEntry* from = e->mixingFrom_.get();
        float m = 1;
        if (from) {
            m = e->mixDuration > 0 ? Mathf::Clamp01(e->mixTime_ / e->mixDuration) : 1.0f;
            if (m >= 1) from = nullptr;
        }
        const float ct = e->animationTime();
        const float ft = from ? from->animationTime() : 0.0f;
        const SkeletonData::Animation* ca = e->animation_;
        const SkeletonData::Animation* fa = from ? from->animation_ : nullptr;
        if (ca)
            for (const auto& tl : ca->timelines) {
                float va = 0, vb = 0;
                Keyed(setup[tl.bone], tl, ct, &va, &vb);
                if (from) {
                    float ba = 0, bb = 0;
                    read(tl.bone, tl.kind, &ba, &bb);
                    // The blend starts from the outgoing animation's key if it has one for this
                    // bone and kind, otherwise from the pose below. From 10 to 20 at m = 0.25
                    // gives 12.5.
                    if (const SkeletonData::Timeline* ftl = fa ? fa->Find(tl.bone, tl.kind) : nullptr)
                        Keyed(setup[tl.bone], *ftl, ft, &ba, &bb);
                    mix(tl.kind, ba, bb, va, vb, m, &va, &vb);
                }
                write(tl.bone, tl.kind, va, vb);
            }
        if (fa)
            for (const auto& ftl : fa->timelines) {
                // Channels keyed by both were blended above; a second blend would take that result
                // as the pose below.
                if (ca && ca->Find(ftl.bone, ftl.kind)) continue;
                float ba = 0, bb = 0, va = 0, vb = 0;
                read(ftl.bone, ftl.kind, &ba, &bb);
                Keyed(setup[ftl.bone], ftl, ft, &va, &vb);
                // Arguments run the other way here: the outgoing value fades to the pose below.
                // With 10 over 0 at m = 0.25 it gives 7.5.
                mix(ftl.kind, va, vb, ba, bb, m, &va, &vb);
                write(ftl.bone, ftl.kind, va, vb);
            }
    }
    ComputeMatrices(0);
}

// Relies on parents standing before their children in the bone list. That also lets a change to
// one bone be carried on by starting at its index, as its descendants come later.
void SkeletonAnimation::ComputeMatrices(int fromBone) {
    const auto& setup = data_->bones;
    for (size_t i = std::max(0, fromBone); i < setup.size(); ++i) {
        const Local& l = locals_[i];
        float rad = l.rotation * Mathf::Deg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        // Scale is applied first, then rotation, then translation; the first two values are the
        // bone's x axis, the next two its y axis.
        Affine2D local{cs * l.scaleX, sn * l.scaleX, -sn * l.scaleY, cs * l.scaleY, l.x, l.y};
        bones_[i] = setup[i].parent >= 0 ? bones_[setup[i].parent] * local : local;
    }
}

// ---- look ----------------------------------------------------------------------

bool SkeletonAnimation::SetSkin(std::string_view skin) {
    if (!EnsureInitialized()) return false;
    if (skin.empty() || skin == "default") {
        skin_ = nullptr;
        skinName_ = "default";
        ResolveAttachments();
        return true;
    }
    const SkeletonData::Skin* s = data_->FindSkin(skin);
    // On an unknown skin the one in use stays.
    if (!s) {
        WarnOnce("#skin" + std::string(skin),
                 "[SkeletonAnimation] SetSkin: skin not found in " + skeletonDataPath + "=" + std::string(skin));
        return false;
    }
    skin_ = s;
    skinName_ = s->name;
    ResolveAttachments();
    return true;
}

void SkeletonAnimation::ResolveAttachments() {
    // Must run after a change of skin or data, as drawing reads these cached pointers. A slot
    // takes its attachment from the chosen skin, else from the default one, and stays null if
    // neither has it.
    attachments_.assign(data_->slots.size(), nullptr);
    for (const auto& slot : data_->slots) {
        if (slot.attachment.empty()) continue;
        const SkeletonData::Attachment* a = skin_ ? skin_->Find(slot.index, slot.attachment) : nullptr;
        if (!a) a = data_->DefaultSkin().Find(slot.index, slot.attachment);
        attachments_[slot.index] = a;
    }
}

// ---- bones ---------------------------------------------------------------------

int SkeletonAnimation::FindBone(std::string_view bone) const {
    // The cast lets a const query build the skeleton on first use.
    if (!const_cast<SkeletonAnimation*>(this)->EnsureInitialized()) return -1;
    return data_->FindBone(bone);
}

Affine2D SkeletonAnimation::SkeletonToWorld() const {
    Affine2D w = transform()->localToWorld();
    // Mirrors the skeleton's x axis inside the object's space, leaving the bone matrices
    // themselves unflipped.
    if (flipX_) w = w * Affine2D{-1, 0, 0, 1, 0, 0};
    return w;
}

bool SkeletonAnimation::TryGetBoneWorldPose(int bone, BonePose* out) const {
    if (!const_cast<SkeletonAnimation*>(this)->EnsureInitialized()) return false;
    if (bone < 0 || static_cast<size_t>(bone) >= bones_.size() || !out) return false;
    Affine2D m = SkeletonToWorld() * bones_[bone];
    out->matrix = m;
    out->position = {m.tx, m.ty};
    out->rotation = std::atan2(m.b, m.a) * Mathf::Rad2Deg;
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    float det = m.a * m.d - m.b * m.c;
    // The determinant carries the mirroring into the y scale. For a = -1 and d = 1 with no shear,
    // the rotation is 180, the scale (1, -1) and `mirrored` is true. The threshold avoids dividing
    // by a vanishing x scale.
    out->scale = {sx, sx > 1e-6f ? det / sx : 0.0f};
    out->mirrored = det < 0;
    return true;
}

bool SkeletonAnimation::TryGetBoneWorldPose(std::string_view bone, BonePose* out) const {
    return TryGetBoneWorldPose(FindBone(bone), out);
}

// Falls back to the object's own position if the bone can't be found. Bones are flat, so z is the
// object's in both cases.
Vector3 SkeletonAnimation::GetBoneWorldPosition(std::string_view bone) const {
    BonePose p;
    Vector3 own = transform()->position();
    if (!TryGetBoneWorldPose(bone, &p)) {
        if (data_)
            WarnOnce("#bone" + std::string(bone),
                     "[SkeletonAnimation] Bone not found in " + skeletonDataPath + "=" + std::string(bone));
        return own;
    }
    return {p.position.x, p.position.y, own.z};
}

float SkeletonAnimation::GetBoneWorldRotation(std::string_view bone) const {
    BonePose p;
    if (!TryGetBoneWorldPose(bone, &p)) {
        if (data_)
            WarnOnce("#bone" + std::string(bone),
                     "[SkeletonAnimation] Bone not found in " + skeletonDataPath + "=" + std::string(bone));
        return transform()->rotation();
    }
    return p.rotation;
}

// Takes the world point back through the object and the parent bone to get local x and y, so the
// parent must be placed before its child. Bones below this one follow through ComputeMatrices.
void SkeletonAnimation::SetBoneWorldPosition(int bone, Vector2 world) {
    if (!EnsureInitialized() || bone < 0 || static_cast<size_t>(bone) >= bones_.size()) return;
    Vector2 sp = SkeletonToWorld().Inverse().Apply(world);
    int parent = data_->bones[bone].parent;
    Vector2 lp = parent >= 0 ? bones_[parent].Inverse().Apply(sp) : sp;
    locals_[bone].x = lp.x;
    locals_[bone].y = lp.y;
    ComputeMatrices(bone);
}

void SkeletonAnimation::SetBoneWorldDirection(int bone, Vector2 worldDirection) {
    if (!EnsureInitialized() || bone < 0 || static_cast<size_t>(bone) >= bones_.size()) return;
    // A zero vector has no angle, so the bone keeps its rotation.
    if (worldDirection.x == 0 && worldDirection.y == 0) return;
    // ApplyVector is used rather than Apply because a direction must not be shifted by the
    // object's or parent's position.
    Vector2 sd = SkeletonToWorld().Inverse().ApplyVector(worldDirection);
    int parent = data_->bones[bone].parent;
    Vector2 ld = parent >= 0 ? bones_[parent].Inverse().ApplyVector(sd) : sd;
    locals_[bone].rotation = std::atan2(ld.y, ld.x) * Mathf::Rad2Deg;
    ComputeMatrices(bone);
}

void SkeletonAnimation::SetBoneWorldPosition(std::string_view bone, Vector2 world) {
    int i = FindBone(bone);
    if (i < 0) {
        if (data_)
            WarnOnce("#bone" + std::string(bone),
                     "[SkeletonAnimation] Bone not found in " + skeletonDataPath + "=" + std::string(bone));
        return;
    }
    SetBoneWorldPosition(i, world);
}

// ---- drawing -------------------------------------------------------------------

const SkeletonData::Attachment* SkeletonAnimation::GetAttachment(int slot) const {
    if (!const_cast<SkeletonAnimation*>(this)->EnsureInitialized()) return nullptr;
    if (slot < 0 || static_cast<size_t>(slot) >= attachments_.size()) return nullptr;
    return attachments_[slot];
}

// Appends to `out` without clearing it, in slot order, leaving out slots with no attachment. Items
// point into the skeleton data and must not outlive it.
void SkeletonAnimation::CollectDrawItems(std::vector<DrawItem>& out) const {
    if (!const_cast<SkeletonAnimation*>(this)->EnsureInitialized()) return;
    const Affine2D toWorld = SkeletonToWorld();
    for (const auto& slot : data_->slots) {
        const SkeletonData::Attachment* a = attachments_[slot.index];
        if (!a) continue;
        float rad = a->rotation * Mathf::Deg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        Affine2D local{cs * a->scaleX, sn * a->scaleX, -sn * a->scaleY, cs * a->scaleY, a->x, a->y};
        DrawItem item;
        item.slot = &slot;
        item.attachment = a;
        // Read from right to left: attachment to bone, bone to skeleton, skeleton to world.
        item.world = toWorld * bones_[slot.bone] * local;
        item.color = {color_.r * slot.color.r * a->color.r, color_.g * slot.color.g * a->color.g,
                      color_.b * slot.color.b * a->color.b, color_.a * slot.color.a * a->color.a};
        out.push_back(item);
    }
}

// ---- lifecycle -----------------------------------------------------------------

void SkeletonAnimation::Awake() {
    // Code that adds the component sets the path afterwards; it builds on first use then.
    if (!skeletonDataPath.empty()) Initialize(false);
}
// Registers a raw pointer, which is why both OnDisable and OnDestroy take it out again.
void SkeletonAnimation::OnEnable() { SkeletonSystem::Get().Add(this); }
void SkeletonAnimation::OnDisable() { SkeletonSystem::Get().Remove(this); }
void SkeletonAnimation::OnDestroy() { SkeletonSystem::Get().Remove(this); }

}  // namespace engine
