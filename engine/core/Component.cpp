/*
 * Connects a component to its object, the world and the scheduler. Name, tag and transform come
 * from the owning object, with fixed fallbacks while there is none, and timed work goes to the
 * scheduler with this component as its owner. Enabling and disabling reach the world only when the
 * object is built and active.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name : none;
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view t) const { return gameObject_ && gameObject_->CompareTag(t); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Here only the flag changes; no hook runs for an object that is absent, still being built or
    // inactive.
    if (!gameObject_ || gameObject_->building_ || !gameObject_->activeInHierarchy()) return;
    if (on) {
        if (!awoken_) {
            // Set before the call, so an Awake that switches the component off and on does not
            // start a second Awake.
            awoken_ = true;
            Awake();
        }
        World::Get().EnableComponent(this);
    } else {
        World::Get().DisableComponent(this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyed();
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
    // The body has not begun, as a routine starts suspended; its frame is destroyed with the
    // parameter and the returned id is 0.
    if (!isActiveAndEnabled()) return {};  // a routine can't run on an inactive component
    return Scheduler::Get().Start(this, std::move(routine));
}
void Component::StopCoroutine(CoroutineId id) { Scheduler::Get().Stop(id); }
void Component::StopAllCoroutines() { Scheduler::Get().StopAll(this); }

void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    Scheduler::Get().Invoke(this, name, delay, -1, std::move(fn));
}
void Component::InvokeRepeating(std::string_view name, float delay, float rate, std::function<void()> fn) {
    Scheduler::Get().Invoke(this, name, delay, rate, std::move(fn));
}
void Component::CancelInvoke(std::string_view name) { Scheduler::Get().CancelInvoke(this, name); }
void Component::CancelInvoke() { Scheduler::Get().CancelAllInvokes(this); }
bool Component::IsInvoking(std::string_view name) const { return Scheduler::Get().IsInvoking(this, name); }

}  // namespace engine
