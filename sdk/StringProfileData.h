#pragma once
// A text profile value. Unlike the other kinds it has a state of its own for
// "no text" (nullopt), distinct from the empty text: an entry that is missing
// at load time, altered or unreadable loads as no text, not as the default.
// Setting no text changes the value in memory and writes nothing.
#include <optional>
#include <string>

#include "sdk/BaseProfileDataType.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class StringProfileData : public BaseProfileDataType<std::optional<std::string>> {
public:
    StringProfileData(std::string_view tag, const std::optional<std::string>& defaultValue,
                      const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit);

    // Empty for no text.
    std::string ToString() const override { return data_.value_or(std::string()); }

protected:
    std::optional<std::string> LoadFromPlayerPrefs(const std::optional<std::string>& defaultValue) override;
    void SaveToPlayerPrefs(const std::optional<std::string>& value) override;
    std::optional<std::string> GetData() const override { return data_; }
    void SetData(const std::optional<std::string>& value) override { data_ = value; }
    std::string TextOf(const std::optional<std::string>& value) const override { return value.value_or(std::string()); }
    std::optional<std::optional<std::string>> FromText(std::string_view text) const override {
        return std::optional<std::string>(std::string(text));
    }

private:
    std::optional<std::string> data_;
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
