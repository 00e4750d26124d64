#pragma once
// A rectangle profile value, stored as x, y, width and height joined by ",".
// Each component is written as a float value's text ("." decimal point
// whatever the locale), so the "," separator never clashes with a number.
// A change is any component that differs.
#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "sdk/BaseProfileDataType.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class RectProfileData : public BaseProfileDataType<engine::Rect> {
public:
    RectProfileData(std::string_view tag, const engine::Rect& defaultValue,
                    const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit);

protected:
    void InitData(const engine::Rect& defaultValue) override;
    engine::Rect GetData() const override { return data_; }
    void SetData(const engine::Rect& value) override { data_ = value; }
    std::string TextOf(const engine::Rect& value) const override;
    std::optional<engine::Rect> FromText(std::string_view text) const override;
    bool Differs(const engine::Rect& a, const engine::Rect& b) const override;

private:
    engine::Rect data_{};
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
