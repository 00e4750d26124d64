#pragma once
// The bottom-edge test the projectile base leaves out: a falling bomb that
// drops below the view (into a pit, past the map) is put away instead of
// falling for ever.
#include "engine/core/Math.h"

class FallOutOfView {
public:
    static constexpr float kMargin = 0.7f;
    // Below the camera's bottom edge marker by more than the margin (false
    // without a camera).
    static bool Test(engine::Vector3 position);
};
