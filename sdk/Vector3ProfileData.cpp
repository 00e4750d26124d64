/*
 * Stores a 3D vector as three floats joined into one text. The text has no component names, so
 * position alone tells x, y and z apart, and ToArray and FromText must agree on it. Text that does
 * not split into three components is refused.
 */
#include "sdk/Vector3ProfileData.h"

#include "sdk/ComponentText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {
namespace {
std::array<float, 3> ToArray(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
}  // namespace

Vector3ProfileData::Vector3ProfileData(std::string_view tag, const engine::Vector3& defaultValue,
                                      const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit)
    : BaseProfileDataType(tag, dataEncryption) {
    if (isAutoInit) InitData(defaultValue);
}

void Vector3ProfileData::InitData(const engine::Vector3& defaultValue) {
    // Set before the shared initialisation, so the default is already in memory while that runs.
    data_ = defaultValue;
    BaseProfileDataType::InitData(defaultValue);
}

std::string Vector3ProfileData::TextOf(const engine::Vector3& value) const { return ComponentText::Join(ToArray(value)); }

std::optional<engine::Vector3> Vector3ProfileData::FromText(std::string_view text) const {
    auto c = ComponentText::Split<3>(text);
    if (!c) return std::nullopt;
    engine::Vector3 v;
    v.x = (*c)[0];
    v.y = (*c)[1];
    v.z = (*c)[2];
    return v;
}

bool Vector3ProfileData::Differs(const engine::Vector3& a, const engine::Vector3& b) const {
    // Near gets both vectors as arrays in the same order, so each component is measured against
    // its own counterpart.
    return !ComponentText::Near(ToArray(a), ToArray(b));
}

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
