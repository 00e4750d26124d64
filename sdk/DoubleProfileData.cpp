/*
 * Keeps the double in a holder that may still be empty, and converts it to and from text for the
 * store through NumberText.
 */
#include "sdk/DoubleProfileData.h"

#include "sdk/NumberText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

DoubleProfileData::DoubleProfileData(std::string_view tag, double defaultValue, const SecurityHelper::DataEncryption& dataEncryption,
       bool isAutoInit)
    : BaseProfileDataType(tag, dataEncryption) {
    // This runs once the base is built, so its virtual calls reach this class's overrides; the
    // base constructor would meet pure virtuals instead.
    if (isAutoInit) InitData(defaultValue);
}

void DoubleProfileData::InitData(const double& defaultValue) {
    // The holder has the default before the base loads or saves through SetData.
    data_.emplace(defaultValue);
    BaseProfileDataType::InitData(defaultValue);
}

double DoubleProfileData::GetData() const { return data_ ? data_->Value() : double{}; }

void DoubleProfileData::SetData(const double& value) {
    if (data_) data_->SetValue(value);
    else data_.emplace(value);
}

std::string DoubleProfileData::TextOf(const double& value) const { return NumberText::FormatDouble(value); }
std::optional<double> DoubleProfileData::FromText(std::string_view text) const { return NumberText::ParseDouble(text); }

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
