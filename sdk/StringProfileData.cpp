#include "sdk/StringProfileData.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

StringProfileData::StringProfileData(std::string_view tag, const std::optional<std::string>& defaultValue,
                                     const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit)
    // Initialised here, where the loading and saving below are in place.
    : ProfileData(tag, defaultValue, dataEncryption, false) {
    if (isAutoInit) InitData(defaultValue);
}

std::optional<std::string> StringProfileData::LoadFromPlayerPrefs(const std::optional<std::string>&) {
    // The deciphered text as it is: no parsing, and no default.
    return ReadStoredText();
}

void StringProfileData::SaveToPlayerPrefs(const std::optional<std::string>& value) {
    if (value) WriteStoredText(*value);
}

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
