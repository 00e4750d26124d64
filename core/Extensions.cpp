/*
 * Runs callbacks later through coroutines and turns transforms. The Start methods wrap Delay or
 * DelayEndOfFrame and hand the coroutine to the component; FaceTo stands apart and makes one step
 * per call.
 */
#include "core/Extensions.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

// The callback is taken by value so the coroutine frame keeps its own copy across the wait.
engine::Coroutine Extensions::Delay(std::function<void()> callBack, float time) {
    co_await engine::WaitForSeconds{time};
    if (callBack) callBack();
}

engine::Coroutine Extensions::DelayEndOfFrame(std::function<void()> callBack) {
    co_await engine::WaitForEndOfFrame{};
    if (callBack) callBack();
}

engine::CoroutineId Extensions::StartDelayAction(engine::Component* mono, std::function<void()> callback, float time) {
    if (!mono) return {};
    return mono->StartCoroutine(Delay(std::move(callback), time));
}

engine::CoroutineId Extensions::StartActionEndOfFrame(engine::Component* mono, std::function<void()> callback) {
    if (!mono) return {};
    return mono->StartCoroutine(DelayEndOfFrame(std::move(callback)));
}

void Extensions::FaceTo(engine::Transform* transform, engine::Vector2 target, float speed) {
    if (!transform) return;
    engine::Vector3 p = transform->position();
    float angle = std::atan2(target.y - p.y, target.x - p.x) * 57.29578f;
    float current = transform->rotation();
    // At 0.02 s and speed 5, t is 0.1, so a 90 degree gap closes by 9; the clamp prevents
    // overshooting on long frames.
    float t = engine::Mathf::Clamp01(engine::Time::deltaTime * speed);
    // Spherical interpolation about one axis is a lerp along the shorter arc.
    transform->SetRotation(current + engine::Mathf::DeltaAngle(current, angle) * t);
}
