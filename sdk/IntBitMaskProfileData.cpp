/*
 * Treats a 32-bit profile value as 32 switches, each change saving the whole number. Bits outside
 * 0 to 31 are ignored when set or cleared and read as off.
 */
#include "sdk/IntBitMaskProfileData.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {
namespace {
bool InRange(int bit) { return bit >= 0 && bit < 32; }
// The shift is unsigned so that bit 31 is usable, and callers check InRange first because shifting
// by 32 or more is undefined.
uint32_t Mask(int bit) { return uint32_t{1} << bit; }
}  // namespace

IntBitMaskProfileData::IntBitMaskProfileData(std::string_view tag, int32_t defaultValue,
                                             const SecurityHelper::DataEncryption& dataEncryption)
    : IntProfileData(tag, defaultValue, dataEncryption, true) {}

void IntBitMaskProfileData::turnOn(int bit) {
    if (!InRange(bit)) return;
    Save(static_cast<int32_t>(static_cast<uint32_t>(GetData()) | Mask(bit)));
}

void IntBitMaskProfileData::turnOff(int bit) {
    if (!InRange(bit)) return;
    // With value 5, turning off bit 2 gives 5 & ~4 = 1.
    Save(static_cast<int32_t>(static_cast<uint32_t>(GetData()) & ~Mask(bit)));
}

bool IntBitMaskProfileData::isOn(int bit) const {
    return InRange(bit) && (static_cast<uint32_t>(GetData()) & Mask(bit)) != 0;
}

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
