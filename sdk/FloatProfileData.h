#pragma once
// A 32-bit float profile value, stored in general format with up to 7
// significant digits and "." as decimal point whatever the locale (0.5 is
// "0.5"). A not-a-number value always counts as a change.
#include <cstdint>
#include <optional>

#include "sdk/BaseProfileDataType.h"
#include "sdk/SecuredFloat.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class FloatProfileData : public BaseProfileDataType<float> {
public:
    FloatProfileData(std::string_view tag, float defaultValue, const SecurityHelper::DataEncryption& dataEncryption,
       bool isAutoInit);

protected:
    // A fresh masked holder of the default, then the shared first load or save.
    void InitData(const float& defaultValue) override;
    float GetData() const override;
    void SetData(const float& value) override;
    std::string TextOf(const float& value) const override;
    std::optional<float> FromText(std::string_view text) const override;

private:
    // None until initialised.
    std::optional<SecurityHelper::SecuredFloat> data_;
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
