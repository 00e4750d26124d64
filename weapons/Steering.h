#pragma once
// Turning a projectile's facing toward a point: its right axis moves toward
// the unit direction by at most a given step (a straight-line step between
// the two vectors) and becomes the new facing.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class Steering {
public:
    static void TurnToward(engine::Transform* t, engine::Vector3 target, float maxStep);
    // `current` moved toward `to` by at most `maxStep`.
    static engine::Vector2 StepToward(engine::Vector2 current, engine::Vector2 to, float maxStep);
};
