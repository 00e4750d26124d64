/*
 * Holds a 32-bit profile value in an optional masked holder and gives the base class its decimal
 * text both ways.
 */
#include "sdk/IntProfileData.h"

#include "sdk/NumberText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

IntProfileData::IntProfileData(std::string_view tag, int32_t defaultValue, const SecurityHelper::DataEncryption& dataEncryption,
       bool isAutoInit)
    : BaseProfileDataType(tag, dataEncryption) {
    if (isAutoInit) InitData(defaultValue);
}

void IntProfileData::InitData(const int32_t& defaultValue) {
    // The default goes in first, so GetData already has a value when the base class's shared
    // initialisation runs.
    data_.emplace(defaultValue);
    BaseProfileDataType::InitData(defaultValue);
}

// Until InitData or SetData has run the holder is empty and this reads 0.
int32_t IntProfileData::GetData() const { return data_ ? data_->Value() : int32_t{}; }

void IntProfileData::SetData(const int32_t& value) {
    if (data_) data_->SetValue(value);
    else data_.emplace(value);
}

std::string IntProfileData::TextOf(const int32_t& value) const { return NumberText::FormatInt(value); }
std::optional<int32_t> IntProfileData::FromText(std::string_view text) const { return NumberText::ParseInt(text); }

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
