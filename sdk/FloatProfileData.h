#pragma once
// A 32-bit float profile value, stored in general format with up to 7
// significant digits and "." as decimal point whatever the locale (0.5 is
// "0.5"). A not-a-number value always counts as a change.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/NumberText.h"
#include "sdk/ProfileData.h"
#include "sdk/SecuredFloat.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

struct FloatProfileText {
    static std::string Format(const float& value) { return NumberText::FormatFloat(value); }
    static std::optional<float> Parse(std::string_view text) { return NumberText::ParseFloat(text); }
};

using FloatProfileData = ProfileData<float, FloatProfileText, SecurityHelper::SecuredFloat>;

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
