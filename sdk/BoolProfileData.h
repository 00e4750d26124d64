#pragma once
// A bool profile value, stored as "True" or "False" (read back in any letter
// case, blanks around allowed).
#include <optional>
#include <string>
#include <string_view>

#include "sdk/ProfileData.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

struct BoolProfileText {
    static std::string Format(const bool& value);
    static std::optional<bool> Parse(std::string_view text);
};

using BoolProfileData = ProfileData<bool, BoolProfileText>;

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
