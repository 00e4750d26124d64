#pragma once
// A quaternion profile value, stored as x, y, z and w joined by ",".
// Each component is written as a float value's text ("." decimal point
// whatever the locale), so the "," separator never clashes with a number.
// A change is a move of 1e-5 or more.
#include <array>
#include <optional>

#include "sdk/BaseProfileDataType.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

// A rotation as a quaternion; the default is no rotation.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quaternion&) const = default;
};

class QuaternionProfileData : public BaseProfileDataType<Quaternion> {
public:
    QuaternionProfileData(std::string_view tag, const Quaternion& defaultValue,
                          const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit);

protected:
    void InitData(const Quaternion& defaultValue) override;
    Quaternion GetData() const override { return data_; }
    void SetData(const Quaternion& value) override { data_ = value; }
    std::string TextOf(const Quaternion& value) const override;
    std::optional<Quaternion> FromText(std::string_view text) const override;
    bool Differs(const Quaternion& a, const Quaternion& b) const override;

private:
    Quaternion data_{};
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
