#pragma once
// A 64-bit integer profile value, stored as decimal digits ("-" when negative).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/NumberText.h"
#include "sdk/ProfileData.h"
#include "sdk/SecuredLong.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

struct LongProfileText {
    static std::string Format(const int64_t& value) { return NumberText::FormatLong(value); }
    static std::optional<int64_t> Parse(std::string_view text) { return NumberText::ParseLong(text); }
};

using LongProfileData = ProfileData<int64_t, LongProfileText, SecurityHelper::SecuredLong>;

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
