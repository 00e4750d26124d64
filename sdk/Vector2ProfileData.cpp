/*
 * Stores a 2D vector as two floats joined into one text, so (1.5, -2) is kept as "1.5,-2". ToArray
 * fixes the order for both writing and comparing, and FromText must read it back the same way. The
 * value in memory is a plain copy, without a mask.
 */
#include "sdk/Vector2ProfileData.h"

#include "sdk/ComponentText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {
namespace {
std::array<float, 2> ToArray(const engine::Vector2& v) { return {v.x, v.y}; }
}  // namespace

Vector2ProfileData::Vector2ProfileData(std::string_view tag, const engine::Vector2& defaultValue,
                                      const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit)
    : BaseProfileDataType(tag, dataEncryption) {
    // A virtual call made in a constructor reaches this class's override, not one from a class
    // derived from it.
    if (isAutoInit) InitData(defaultValue);
}

void Vector2ProfileData::InitData(const engine::Vector2& defaultValue) {
    data_ = defaultValue;
    BaseProfileDataType::InitData(defaultValue);
}

std::string Vector2ProfileData::TextOf(const engine::Vector2& value) const { return ComponentText::Join(ToArray(value)); }

std::optional<engine::Vector2> Vector2ProfileData::FromText(std::string_view text) const {
    auto c = ComponentText::Split<2>(text);
    // Text that does not split into two components gives no vector, leaving the fallback to the
    // caller.
    if (!c) return std::nullopt;
    engine::Vector2 v;
    v.x = (*c)[0];
    v.y = (*c)[1];
    return v;
}

bool Vector2ProfileData::Differs(const engine::Vector2& a, const engine::Vector2& b) const {
    return !ComponentText::Near(ToArray(a), ToArray(b));
}

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
