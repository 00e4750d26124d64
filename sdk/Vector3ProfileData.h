#pragma once
// A 3D vector profile value, stored as x, y and z joined by ",".
// Each component is written as a float value's text ("." decimal point
// whatever the locale), so the "," separator never clashes with a number.
// A change is a move of 1e-5 or more.
#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "sdk/BaseProfileDataType.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class Vector3ProfileData : public BaseProfileDataType<engine::Vector3> {
public:
    Vector3ProfileData(std::string_view tag, const engine::Vector3& defaultValue,
                       const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit);

protected:
    void InitData(const engine::Vector3& defaultValue) override;
    engine::Vector3 GetData() const override { return data_; }
    void SetData(const engine::Vector3& value) override { data_ = value; }
    std::string TextOf(const engine::Vector3& value) const override;
    std::optional<engine::Vector3> FromText(std::string_view text) const override;
    bool Differs(const engine::Vector3& a, const engine::Vector3& b) const override;

private:
    engine::Vector3 data_{};
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
