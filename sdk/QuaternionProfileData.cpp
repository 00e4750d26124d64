/*
 * Stores a rotation as four float components joined into one text. ToArray and FromText share the
 * order x, y, z, w, and the components carry no names in the text. Changing the order on one side
 * would mix up values already saved.
 */
#include "sdk/QuaternionProfileData.h"

#include "sdk/ComponentText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {
namespace {
std::array<float, 4> ToArray(const Quaternion& v) { return {v.x, v.y, v.z, v.w}; }
}  // namespace

QuaternionProfileData::QuaternionProfileData(std::string_view tag, const Quaternion& defaultValue,
                                            const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit)
    : BaseProfileDataType(tag, dataEncryption) {
    if (isAutoInit) InitData(defaultValue);
}

void QuaternionProfileData::InitData(const Quaternion& defaultValue) {
    data_ = defaultValue;
    BaseProfileDataType::InitData(defaultValue);
}

std::string QuaternionProfileData::TextOf(const Quaternion& value) const { return ComponentText::Join(ToArray(value)); }

std::optional<Quaternion> QuaternionProfileData::FromText(std::string_view text) const {
    auto c = ComponentText::Split<4>(text);
    // Without four components the text is refused whole, so no half-filled rotation is returned.
    if (!c) return std::nullopt;
    Quaternion v;
    v.x = (*c)[0];
    v.y = (*c)[1];
    v.z = (*c)[2];
    v.w = (*c)[3];
    return v;
}

bool QuaternionProfileData::Differs(const Quaternion& a, const Quaternion& b) const {
    // Components are compared one by one, so (0, 0, 0, 1) and (0, 0, 0, -1) differ although they
    // describe the same rotation.
    return !ComponentText::Near(ToArray(a), ToArray(b));
}

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
