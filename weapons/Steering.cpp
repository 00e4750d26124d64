/*
 * Moves a facing vector a limited straight step toward a target direction and turns the result
 * into a rotation in degrees.
 */
#include "weapons/Steering.h"

#include <cmath>

engine::Vector2 Steering::StepToward(engine::Vector2 current, engine::Vector2 to, float maxStep) {
    const float dx = to.x - current.x, dy = to.y - current.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= maxStep || len == 0) return to;
    // From (1, 0) toward (0, 1) with step 0.5 this gives about (0.65, 0.35), a facing near 29
    // degrees.
    return {current.x + dx / len * maxStep, current.y + dy / len * maxStep};
}

void Steering::TurnToward(engine::Transform* t, engine::Vector3 target, float maxStep) {
    const engine::Vector3 p = t->position();
    const float dx = target.x - p.x, dy = target.y - p.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) return;
    const engine::Vector2 facing = StepToward(t->right(), {dx / len, dy / len}, maxStep);
    // A step of 1 toward the opposite direction can land on zero, which has no angle, so the old
    // facing stays.
    if (facing.x == 0 && facing.y == 0) return;
    t->SetRotation(std::atan2(facing.y, facing.x) * 180.0f / 3.14159265f);
}
