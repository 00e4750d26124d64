#pragma once
// A 32-bit integer profile value, stored as decimal digits ("-" when negative).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/NumberText.h"
#include "sdk/ProfileData.h"
#include "sdk/SecuredInt.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

struct IntProfileText {
    static std::string Format(const int32_t& value) { return NumberText::FormatInt(value); }
    static std::optional<int32_t> Parse(std::string_view text) { return NumberText::ParseInt(text); }
};

using IntProfileData = ProfileData<int32_t, IntProfileText, SecurityHelper::SecuredInt>;

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
