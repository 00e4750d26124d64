#pragma once
// Ballistic and trigonometric helpers.
#include "engine/core/Math.h"

class MathUtils {
public:
    static constexpr float DOUBLE_PI = 6.2831855f;
    static constexpr float HALF_PI = 1.5707964f;

    // Launch speed that carries a projectile thrown at `angle` (radians above
    // the horizontal) over the horizontal `distance` to a point `yOffset`
    // below the launch point (negative: above it), under the downward
    // acceleration `gravity` (a positive magnitude). When no finite speed
    // exists (the target cannot be reached at that angle, or the inputs are
    // not numbers) the answer is 0 and a warning is logged: a NaN or an
    // infinite speed must never reach the physics.
    static float CalculateLaunchSpeed(float distance, float yOffset, float gravity, float angle);

    // vector - planeNormal * dot(vector, planeNormal); planeNormal of length 1.
    static engine::Vector3 ProjectVectorOnPlane(engine::Vector3 planeNormal, engine::Vector3 vector);

    // Parabolic approximations, angle in radians (wrapped once into -pi..pi);
    // within 0.0011 of the real functions, 0 at 0 and 1 to a few ulps at pi/2.
    static float FastSin(float angle);
    static float FastCos(float angle);
};
