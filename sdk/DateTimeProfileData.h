#pragma once
// A date-and-time profile value, kept to the second with no time zone.
//
// Stored text: "yyyy-MM-dd HH:mm:ss" (24-hour clock, digits only, e.g.
// "1991-11-09 00:00:00"). The form is fixed, not taken from the device's
// language or region, so a value reads back the same on any device. (Years
// past 9999 get more digits, years before 0 a leading "-".) Reading takes
// exactly this form, blanks around allowed, and only valid calendar dates.
#include <optional>

#include "sdk/DateTime.h"
#include "sdk/ProfileData.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

struct DateTimeProfileText {
    static std::string Format(const ::DateTime& value);
    static std::optional<::DateTime> Parse(std::string_view text);
};

using DateTimeProfileData = ProfileData<::DateTime, DateTimeProfileText>;

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
