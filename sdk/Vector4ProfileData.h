#pragma once
// A 4D vector profile value, stored as x, y, z and w joined by ",".
// Each component is written as a float value's text ("." decimal point
// whatever the locale), so the "," separator never clashes with a number.
// A change is a move of 1e-5 or more.
#include <array>
#include <optional>

#include "sdk/BaseProfileDataType.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

// Four floats.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

class Vector4ProfileData : public BaseProfileDataType<Vector4> {
public:
    Vector4ProfileData(std::string_view tag, const Vector4& defaultValue,
                       const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit);

protected:
    void InitData(const Vector4& defaultValue) override;
    Vector4 GetData() const override { return data_; }
    void SetData(const Vector4& value) override { data_ = value; }
    std::string TextOf(const Vector4& value) const override;
    std::optional<Vector4> FromText(std::string_view text) const override;
    bool Differs(const Vector4& a, const Vector4& b) const override;

private:
    Vector4 data_{};
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
