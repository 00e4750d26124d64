#pragma once
// A 2D vector profile value, stored as x and y joined by ",".
// Each component is written as a float value's text ("." decimal point
// whatever the locale), so the "," separator never clashes with a number.
// A change is a move of 1e-5 or more.
#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "sdk/BaseProfileDataType.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class Vector2ProfileData : public BaseProfileDataType<engine::Vector2> {
public:
    Vector2ProfileData(std::string_view tag, const engine::Vector2& defaultValue,
                       const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit);

protected:
    void InitData(const engine::Vector2& defaultValue) override;
    engine::Vector2 GetData() const override { return data_; }
    void SetData(const engine::Vector2& value) override { data_ = value; }
    std::string TextOf(const engine::Vector2& value) const override;
    std::optional<engine::Vector2> FromText(std::string_view text) const override;
    bool Differs(const engine::Vector2& a, const engine::Vector2& b) const override;

private:
    engine::Vector2 data_{};
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
