#pragma once
// A 3D vector profile value, stored as x, y and z joined by ",".
// Each component is written as a float value's text ("." decimal point
// whatever the locale), so the "," separator never clashes with a number.
// A change is a move of 1e-5 or more.
#include <array>

#include "engine/core/Math.h"
#include "sdk/ComponentProfileText.h"
#include "sdk/ProfileData.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

struct Vector3Parts {
    using Type = engine::Vector3;
    static std::array<float, 3> ToArray(const Type& v) { return {v.x, v.y, v.z}; }
    static Type FromArray(const std::array<float, 3>& c) {
        Type v;
        v.x = c[0];
        v.y = c[1];
        v.z = c[2];
        return v;
    }
};

using Vector3ProfileData = ProfileData<engine::Vector3, ComponentProfileText<Vector3Parts>>;

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
