#pragma once
// Values that would break a weapon (a divisor of 0, a tick that never comes)
// are checked where the asset or template is read: a bad one is logged with
// the file and field, and a safe value is used instead.
#include <string_view>

class WeaponDataCheck {
public:
    // `value` when above `minimum`, else `fallback` (logged).
    static float Above(float value, float minimum, float fallback, std::string_view file, std::string_view field);
    // The splash falloff 1 - 0.4 x clamp((d - 0.5) / (radius - 0.5), 0, 1);
    // a radius of 0.5 or less gives full damage inside it (no division by 0).
    static float SplashFactor(float distance, float radius);
    // The smallest radius the splash formula takes.
    static constexpr float kMinSplashRadius = 0.5f;
};
