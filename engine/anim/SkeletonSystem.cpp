#include "engine/anim/SkeletonSystem.h"

#include <algorithm>

#include "engine/anim/BoneDriver.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Liveness.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

SkeletonSystem& SkeletonSystem::Get() {
    static SkeletonSystem s;
    Engine::AddSystem(&s);  // once; later calls find it there
    return s;
}

namespace {
template <class T>
void AddTo(std::vector<Ref<T>>& v, T* p) {
    for (const auto& r : v)
        if (r.get() == p) return;
    v.emplace_back(p);
}
template <class T>
void RemoveFrom(std::vector<Ref<T>>& v, T* p) {
    v.erase(std::remove_if(v.begin(), v.end(), [p](const Ref<T>& r) { return r.get() == p; }), v.end());
}
}  // namespace

template <class T>
void SkeletonSystem::Sweep(std::vector<Ref<T>>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<T>& r) { return !r; }), v.end());
}

void SkeletonSystem::Add(SkeletonAnimation* s) { AddTo(skeletons_, s); }
void SkeletonSystem::Remove(SkeletonAnimation* s) { RemoveFrom(skeletons_, s); }
void SkeletonSystem::Add(BoneFollower* f) { AddTo(followers_, f); }
void SkeletonSystem::Remove(BoneFollower* f) { RemoveFrom(followers_, f); }
void SkeletonSystem::Add(BoneDriver* d) { AddTo(drivers_, d); }
void SkeletonSystem::Remove(BoneDriver* d) { RemoveFrom(drivers_, d); }

void SkeletonSystem::Update() {
    const float dt = Time::deltaTime;
    // Copies: callbacks may create, enable or destroy skeletons. Kept from
    // frame to frame so that copying does not allocate.
    static decltype(skeletons_) skeletons;
    static decltype(drivers_) drivers;
    static decltype(followers_) followers;
    skeletons.assign(skeletons_.begin(), skeletons_.end());
    for (const auto& r : skeletons)
        if (SkeletonAnimation* s = r.get(); s && s->isActiveAndEnabled() && !IsGoingAway(s)) s->UpdateAnimation(dt);
    drivers.assign(drivers_.begin(), drivers_.end());
    for (const auto& r : drivers)
        if (BoneDriver* d = r.get(); d && d->isActiveAndEnabled()) d->Apply();
    ++pass_;
    followers.assign(followers_.begin(), followers_.end());
    followerHosts_.clear();
    if (followerHosts_.capacity() < followers.size()) followerHosts_.reserve(2 * followers.size());
    for (const auto& r : followers)
        if (BoneFollower* f = r.get(); f && f->isActiveAndEnabled()) followerHosts_.push_back(f->gameObject());
    std::sort(followerHosts_.begin(), followerHosts_.end());
    for (const auto& r : followers)
        if (BoneFollower* f = r.get(); f && f->isActiveAndEnabled()) UpdateFollower(f);
    Sweep(skeletons_);
    Sweep(drivers_);
    Sweep(followers_);
    skeletons.clear();  // holds no handles between frames
    drivers.clear();
    followers.clear();
}

void SkeletonSystem::UpdateFollower(BoneFollower* f) {
    if (f->pass_ == pass_) return;
    f->pass_ = pass_;
    // A skeleton that rides another bone (a soldier seated in a jet) moves
    // first, so what follows its own bones sees it where it is this frame.
    if (SkeletonAnimation* s = f->skeletonAnimation.get())
        for (Transform* x = s->transform(); x; x = x->parent()) {
            // An object with no enabled follower has none to wait for: the
            // component search is spared.
            if (!std::binary_search(followerHosts_.begin(), followerHosts_.end(), x->gameObject())) continue;
            if (BoneFollower* dep = x->gameObject()->GetComponent<BoneFollower>();
                dep && dep != f && dep->isActiveAndEnabled())
                UpdateFollower(dep);
        }
    f->UpdateNow();
}

void SkeletonSystem::OnShutdown() {
    skeletons_.clear();
    followers_.clear();
    drivers_.clear();
    followerHosts_.clear();
}

}  // namespace engine
