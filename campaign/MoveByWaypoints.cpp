/*
 * Carries the object along its waypoints as a chain of tweens: StartMove launches one leg, the end
 * of that leg calls OnStepComplete, and this advances the index and either calls StartMove again
 * or stops. The index survives StopMove, so a later StartMove heads for the same point.
 */
#include "campaign/MoveByWaypoints.h"

#include "core/DebugCustom.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(MoveByWaypoints)

void MoveByWaypoints::Start() {
    if (waypoints.size() < 2) {
        SetEnabled(false);
        return;
    }
    if (engine::Transform* first = waypoints[0].get()) {
        const engine::Vector3 p = first->position();
        transform()->SetPosition({p.x, p.y, transform()->position().z});
    }
    if (startOnAwake) StartMove();
}

void MoveByWaypoints::StartMove() {
    if (waypoints.size() < 2) return;
    if (nextPointIndex < 0 || nextPointIndex >= static_cast<int>(waypoints.size())) nextPointIndex = 1;
    engine::Transform* to = waypoints[static_cast<size_t>(nextPointIndex)].get();
    if (!to || speed <= 0) {
        DebugCustom::LogError("[MoveByWaypoints] No way to waypoint " + std::to_string(nextPointIndex) + " on " +
                              gameObject()->name);
        StopMove();
        return;
    }
    const engine::Vector3 p = to->position();
    moving_ = true;
    engine::Tween::Move(transform(), {p.x, p.y}, speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetOwner(this)
        .OnComplete([this] { OnStepComplete(); });
}

void MoveByWaypoints::OnStepComplete() {
    // With three points the index runs 1, 2, 0. Arriving at 0 means the last point was just
    // reached, so a path without loop ends there.
    nextPointIndex = (nextPointIndex + 1) % static_cast<int>(waypoints.size());
    if (nextPointIndex != 0 || loop)
        StartMove();
    else
        StopMove();
}

void MoveByWaypoints::StopMove() {
    moving_ = false;
    engine::Tween::Kill(transform());
}
