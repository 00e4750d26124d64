#pragma once
// A 2D vector profile value, stored as x and y joined by ",".
// Each component is written as a float value's text ("." decimal point
// whatever the locale), so the "," separator never clashes with a number.
// A change is a move of 1e-5 or more.
#include <array>

#include "engine/core/Math.h"
#include "sdk/ComponentProfileText.h"
#include "sdk/ProfileData.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

struct Vector2Parts {
    using Type = engine::Vector2;
    static std::array<float, 2> ToArray(const Type& v) { return {v.x, v.y}; }
    static Type FromArray(const std::array<float, 2>& c) {
        Type v;
        v.x = c[0];
        v.y = c[1];
        return v;
    }
};

using Vector2ProfileData = ProfileData<engine::Vector2, ComponentProfileText<Vector2Parts>>;

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
