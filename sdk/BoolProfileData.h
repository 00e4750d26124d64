#pragma once
// A bool profile value, stored as "True" or "False" (read back in any letter
// case, blanks around allowed).
#include "sdk/BaseProfileDataType.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class BoolProfileData : public BaseProfileDataType<bool> {
public:
    BoolProfileData(std::string_view tag, bool defaultValue, const SecurityHelper::DataEncryption& dataEncryption,
                    bool isAutoInit);

protected:
    bool GetData() const override { return data_; }
    void SetData(const bool& value) override { data_ = value; }
    std::string TextOf(const bool& value) const override;
    std::optional<bool> FromText(std::string_view text) const override;

private:
    bool data_ = false;
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
