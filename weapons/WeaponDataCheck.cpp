/*
 * Swaps weapon numbers that are too low for a logged fallback, and scales splash damage down with
 * distance.
 */
#include "weapons/WeaponDataCheck.h"

#include <algorithm>
#include <string>

#include "core/DebugCustom.h"

float WeaponDataCheck::Above(float value, float minimum, float fallback, std::string_view file,
                             std::string_view field) {
    // A value equal to the minimum is rejected too, and so is NaN.
    if (value > minimum) return value;
    DebugCustom::LogError("[Weapon data] " + std::string(file) + ": " + std::string(field) + "=" +
                          std::to_string(value) + " must be above " + std::to_string(minimum) + ", using " +
                          std::to_string(fallback));
    return fallback;
}

float WeaponDataCheck::SplashFactor(float distance, float radius) {
    if (radius <= kMinSplashRadius) return 1.0f;
    // With radius 2.5, distance 1.5 gives t = 0.5 and a factor of 0.8.
    const float t = std::clamp((distance - 0.5f) / (radius - 0.5f), 0.0f, 1.0f);
    return 1.0f - 0.4f * t;
}
