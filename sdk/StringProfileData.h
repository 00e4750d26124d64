#pragma once
// A text profile value. Unlike the other kinds it has a state of its own for
// "no text" (nullopt), distinct from the empty text: an entry that is missing
// at load time, altered or unreadable loads as no text, not as the default.
// Setting no text changes the value in memory and writes nothing.
#include <optional>
#include <string>
#include <string_view>

#include "sdk/ProfileData.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

struct StringProfileText {
    static std::string Format(const std::optional<std::string>& value) { return value.value_or(std::string()); }
    static std::optional<std::optional<std::string>> Parse(std::string_view text) {
        return std::optional<std::string>(std::string(text));
    }
};

class StringProfileData : public ProfileData<std::optional<std::string>, StringProfileText> {
public:
    StringProfileData(std::string_view tag, const std::optional<std::string>& defaultValue,
                      const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit);

    // Empty for no text.
    std::string ToString() const override { return GetData().value_or(std::string()); }

protected:
    std::optional<std::string> LoadFromPlayerPrefs(const std::optional<std::string>& defaultValue) override;
    void SaveToPlayerPrefs(const std::optional<std::string>& value) override;
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
