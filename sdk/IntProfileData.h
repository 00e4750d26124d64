#pragma once
// A 32-bit integer profile value, stored as decimal digits ("-" when negative).
#include <cstdint>
#include <optional>

#include "sdk/BaseProfileDataType.h"
#include "sdk/SecuredInt.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class IntProfileData : public BaseProfileDataType<int32_t> {
public:
    IntProfileData(std::string_view tag, int32_t defaultValue, const SecurityHelper::DataEncryption& dataEncryption,
       bool isAutoInit);

protected:
    // A fresh masked holder of the default, then the shared first load or save.
    void InitData(const int32_t& defaultValue) override;
    int32_t GetData() const override;
    void SetData(const int32_t& value) override;
    std::string TextOf(const int32_t& value) const override;
    std::optional<int32_t> FromText(std::string_view text) const override;

private:
    // None until initialised.
    std::optional<SecurityHelper::SecuredInt> data_;
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
