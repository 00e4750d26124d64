#pragma once
// A rectangle profile value, stored as x, y, width and height joined by ",".
// Each component is written as a float value's text ("." decimal point
// whatever the locale), so the "," separator never clashes with a number.
// A change is any component that differs.
#include <array>

#include "engine/core/Math.h"
#include "sdk/ComponentProfileText.h"
#include "sdk/ProfileData.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

struct RectParts {
    using Type = engine::Rect;
    static constexpr bool kExact = true;
    static std::array<float, 4> ToArray(const Type& v) { return {v.x, v.y, v.width, v.height}; }
    static Type FromArray(const std::array<float, 4>& c) {
        Type v;
        v.x = c[0];
        v.y = c[1];
        v.width = c[2];
        v.height = c[3];
        return v;
    }
};

using RectProfileData = ProfileData<engine::Rect, ComponentProfileText<RectParts>>;

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
