#pragma once
// A 4D vector profile value, stored as x, y, z and w joined by ",".
// Each component is written as a float value's text ("." decimal point
// whatever the locale), so the "," separator never clashes with a number.
// A change is a move of 1e-5 or more.
#include <array>

#include "sdk/ComponentProfileText.h"
#include "sdk/ProfileData.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

// Four floats.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

struct Vector4Parts {
    using Type = Vector4;
    static std::array<float, 4> ToArray(const Type& v) { return {v.x, v.y, v.z, v.w}; }
    static Type FromArray(const std::array<float, 4>& c) {
        Type v;
        v.x = c[0];
        v.y = c[1];
        v.z = c[2];
        v.w = c[3];
        return v;
    }
};

using Vector4ProfileData = ProfileData<Vector4, ComponentProfileText<Vector4Parts>>;

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
