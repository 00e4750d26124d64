#pragma once
// A 64-bit float profile value, stored in general format with up to 15
// significant digits and "." as decimal point whatever the locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/NumberText.h"
#include "sdk/ProfileData.h"
#include "sdk/SecuredDouble.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

struct DoubleProfileText {
    static std::string Format(const double& value) { return NumberText::FormatDouble(value); }
    static std::optional<double> Parse(std::string_view text) { return NumberText::ParseDouble(text); }
};

using DoubleProfileData = ProfileData<double, DoubleProfileText, SecurityHelper::SecuredDouble>;

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
