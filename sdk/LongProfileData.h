#pragma once
// A 64-bit integer profile value, stored as decimal digits ("-" when negative).
#include <cstdint>
#include <optional>

#include "sdk/BaseProfileDataType.h"
#include "sdk/SecuredLong.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class LongProfileData : public BaseProfileDataType<int64_t> {
public:
    LongProfileData(std::string_view tag, int64_t defaultValue, const SecurityHelper::DataEncryption& dataEncryption,
       bool isAutoInit);

protected:
    // A fresh masked holder of the default, then the shared first load or save.
    void InitData(const int64_t& defaultValue) override;
    int64_t GetData() const override;
    void SetData(const int64_t& value) override;
    std::string TextOf(const int64_t& value) const override;
    std::optional<int64_t> FromText(std::string_view text) const override;

private:
    // None until initialised.
    std::optional<SecurityHelper::SecuredLong> data_;
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
