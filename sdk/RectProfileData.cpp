/*
 * Stores a rectangle as four floats joined into one text. ToArray writes x, y, width, height and
 * FromText reads them back by position, so the two must change together. Changes are detected
 * exactly, without the tolerance the vector kinds use.
 */
#include "sdk/RectProfileData.h"

#include "sdk/ComponentText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {
namespace {
std::array<float, 4> ToArray(const engine::Rect& v) { return {v.x, v.y, v.width, v.height}; }
}  // namespace

RectProfileData::RectProfileData(std::string_view tag, const engine::Rect& defaultValue,
                                const SecurityHelper::DataEncryption& dataEncryption, bool isAutoInit)
    : BaseProfileDataType(tag, dataEncryption) {
    // With isAutoInit false, data_ keeps its value-initialised state until InitData or SetData
    // runs.
    if (isAutoInit) InitData(defaultValue);
}

void RectProfileData::InitData(const engine::Rect& defaultValue) {
    data_ = defaultValue;
    BaseProfileDataType::InitData(defaultValue);
}

std::string RectProfileData::TextOf(const engine::Rect& value) const { return ComponentText::Join(ToArray(value)); }

std::optional<engine::Rect> RectProfileData::FromText(std::string_view text) const {
    auto c = ComponentText::Split<4>(text);
    if (!c) return std::nullopt;
    engine::Rect v;
    v.x = (*c)[0];
    v.y = (*c)[1];
    v.width = (*c)[2];
    v.height = (*c)[3];
    return v;
}

bool RectProfileData::Differs(const engine::Rect& a, const engine::Rect& b) const {
    // A width going from 10 to 10.00001 counts as a change. NaN is unequal even to itself, so a
    // rectangle with a NaN component differs from its own copy.
    return a.x != b.x || a.y != b.y || a.width != b.width || a.height != b.height;
}

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
