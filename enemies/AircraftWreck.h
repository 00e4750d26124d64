#pragma once
// What a shot-down plane or helicopter does: it tumbles, and blows up where
// it hits the ground.
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

class AircraftWreck {
public:
    static constexpr float kTumbleForce = 10000, kTumbleTorque = 30000;

    // Falls free with a push in a random direction and a spin.
    static void Tumble(engine::Rigidbody2D* body);
    // The blast effect and its sound at `at`.
    static void Blast(const engine::Vector3& at);
    static bool IsGround(const engine::Collision2D& collision);
};
