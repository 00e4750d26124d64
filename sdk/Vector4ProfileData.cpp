/*
 * Stores a four-float vector as one joined text and reads it back by position. ToArray serves both
 * the text and the change test, so a new component must be added there and in FromText together.
 * Text that does not split into four components gives nullopt.
 */
#include "sdk/Vector4ProfileData.h"

#include "sdk/ComponentText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {
namespace {
std::array<float, 4> ToArray(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
}  // namespace

Vector4ProfileData::Vector4ProfileData(std::string_view tag, const Vector4& defaultValue,
                                      const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit)
    : BaseProfileDataType(tag, dataEncryption) {
    // With isAutoInit false the vector stays at four zeros until InitData or SetData runs.
    if (isAutoInit) InitData(defaultValue);
}

void Vector4ProfileData::InitData(const Vector4& defaultValue) {
    data_ = defaultValue;
    BaseProfileDataType::InitData(defaultValue);
}

std::string Vector4ProfileData::TextOf(const Vector4& value) const { return ComponentText::Join(ToArray(value)); }

std::optional<Vector4> Vector4ProfileData::FromText(std::string_view text) const {
    auto c = ComponentText::Split<4>(text);
    if (!c) return std::nullopt;
    Vector4 v;
    v.x = (*c)[0];
    v.y = (*c)[1];
    v.z = (*c)[2];
    v.w = (*c)[3];
    return v;
}

bool Vector4ProfileData::Differs(const Vector4& a, const Vector4& b) const {
    // Two vectors count as different only when they are not near each other, which keeps tiny
    // float drift from registering as a change.
    return !ComponentText::Near(ToArray(a), ToArray(b));
}

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
