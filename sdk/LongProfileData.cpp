/*
 * Holds a 64-bit profile value in an optional masked holder and converts it to and from decimal
 * text for the base class.
 */
#include "sdk/LongProfileData.h"

#include "sdk/NumberText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

LongProfileData::LongProfileData(std::string_view tag, int64_t defaultValue, const SecurityHelper::DataEncryption& dataEncryption,
       bool isAutoInit)
    : BaseProfileDataType(tag, dataEncryption) {
    if (isAutoInit) InitData(defaultValue);
}

void LongProfileData::InitData(const int64_t& defaultValue) {
    data_.emplace(defaultValue);
    // The qualified name runs the base version; an unqualified call would enter this override
    // again without end.
    BaseProfileDataType::InitData(defaultValue);
}

int64_t LongProfileData::GetData() const { return data_ ? data_->Value() : int64_t{}; }

// The first value creates the holder; later ones are masked into the same holder.
void LongProfileData::SetData(const int64_t& value) {
    if (data_) data_->SetValue(value);
    else data_.emplace(value);
}

std::string LongProfileData::TextOf(const int64_t& value) const { return NumberText::FormatLong(value); }
std::optional<int64_t> LongProfileData::FromText(std::string_view text) const { return NumberText::ParseLong(text); }

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
