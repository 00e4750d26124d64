/*
 * Keeps the float in a holder created on first use, and supplies the text conversions the base
 * needs to load and save it.
 */
#include "sdk/FloatProfileData.h"

#include "sdk/NumberText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

FloatProfileData::FloatProfileData(std::string_view tag, float defaultValue, const SecurityHelper::DataEncryption& dataEncryption,
       bool isAutoInit)
    : BaseProfileDataType(tag, dataEncryption) {
    if (isAutoInit) InitData(defaultValue);
}

void FloatProfileData::InitData(const float& defaultValue) {
    data_.emplace(defaultValue);
    BaseProfileDataType::InitData(defaultValue);
}

// Reads as 0 while the holder is empty, as after construction without `isAutoInit`.
float FloatProfileData::GetData() const { return data_ ? data_->Value() : float{}; }

void FloatProfileData::SetData(const float& value) {
    if (data_) data_->SetValue(value);
    else data_.emplace(value);
}

std::string FloatProfileData::TextOf(const float& value) const { return NumberText::FormatFloat(value); }
// A nullopt here makes LoadFromPlayerPrefs fall back to the default value.
std::optional<float> FloatProfileData::FromText(std::string_view text) const { return NumberText::ParseFloat(text); }

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
