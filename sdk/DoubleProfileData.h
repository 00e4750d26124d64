#pragma once
// A 64-bit float profile value, stored in general format with up to 15
// significant digits and "." as decimal point whatever the locale.
#include <cstdint>
#include <optional>

#include "sdk/BaseProfileDataType.h"
#include "sdk/SecuredDouble.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class DoubleProfileData : public BaseProfileDataType<double> {
public:
    DoubleProfileData(std::string_view tag, double defaultValue, const SecurityHelper::DataEncryption& dataEncryption,
       bool isAutoInit);

protected:
    // A fresh masked holder of the default, then the shared first load or save.
    void InitData(const double& defaultValue) override;
    double GetData() const override;
    void SetData(const double& value) override;
    std::string TextOf(const double& value) const override;
    std::optional<double> FromText(std::string_view text) const override;

private:
    // None until initialised.
    std::optional<SecurityHelper::SecuredDouble> data_;
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
