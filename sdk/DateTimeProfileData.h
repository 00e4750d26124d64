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
#include "sdk/BaseProfileDataType.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class DateTimeProfileData : public BaseProfileDataType<::DateTime> {
public:
    DateTimeProfileData(std::string_view tag, const ::DateTime& defaultValue,
                        const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit);

    static std::string Format(const ::DateTime& value);
    static std::optional<::DateTime> Parse(std::string_view text);

protected:
    void InitData(const ::DateTime& defaultValue) override;
    ::DateTime GetData() const override { return data_; }
    void SetData(const ::DateTime& value) override { data_ = value; }
    std::string TextOf(const ::DateTime& value) const override { return Format(value); }
    std::optional<::DateTime> FromText(std::string_view text) const override { return Parse(text); }

private:
    ::DateTime data_;
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
