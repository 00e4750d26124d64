#include "engine/anim/TweenSystem.h"

#include <algorithm>

#include "engine/anim/TweenCore.h"
#include "engine/core/Time.h"

namespace engine {

TweenSystem& TweenSystem::Get() {
    static TweenSystem s;
    Engine::AddSystem(&s);  // once; later calls find it there
    return s;
}

void TweenSystem::Add(std::shared_ptr<TweenCore> core) {
    // It starts counting with the next frame: the time of this one had
    // already passed when it was made.
    core->createdFrame = Time::frameCount;
    tweens_.push_back(std::move(core));
}

void TweenSystem::Update() {
    const int64_t frame = Time::frameCount;
    // By index: callbacks may add tweens (they wait for the next frame).
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> c = tweens_[i];
        if (c->Done() || c->inSequence || c->createdFrame == frame) continue;
        if (c->Gone()) {
            c->killed = true;
            continue;
        }
        const float dt = c->unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        if (dt <= 0) continue;
        c->time += dt;
        c->Goto(c->time);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& c) { return c->Done() || c->inSequence; });
}

int TweenSystem::Kill(const Object* obj, bool complete) {
    if (!obj) return 0;
    int count = 0;
    auto kill = [&](const std::shared_ptr<TweenCore>& c) {
        if (c->Done() || c->inSequence) return;
        if (c->Involves(obj)) {
            if (complete) c->Complete();
            c->killed = true;
            ++count;
        } else {
            c->KillParts(obj, complete, &count);
        }
    };
    if (!complete) {
        // No callbacks run, so the list cannot change under the loop: no copy.
        for (const auto& c : tweens_) kill(c);
        return count;
    }
    // A copy: completing a tween runs its callbacks, which may make or kill tweens.
    const auto all = tweens_;
    for (const auto& c : all) kill(c);
    return count;
}

void TweenSystem::KillAll(bool complete) {
    const auto all = tweens_;
    for (const auto& c : all) {
        if (c->Done() || c->inSequence) continue;
        if (complete) c->Complete();
        c->killed = true;
    }
}

bool TweenSystem::IsTweening(const Object* obj) const {
    for (const auto& c : tweens_)
        if (!c->Done() && !c->inSequence && c->Involves(obj) && !c->Gone()) return true;
    return false;
}

int TweenSystem::ActiveCount() const {
    int n = 0;
    for (const auto& c : tweens_) n += !c->Done() && !c->inSequence && !c->Gone();
    return n;
}

void TweenSystem::OnShutdown() { tweens_.clear(); }

}  // namespace engine
