#pragma once
// An integer profile value used as 32 flags. Bits outside 0..31 are ignored:
// turning them on or off does nothing and they always read as off.
#include "sdk/IntProfileData.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {

class IntBitMaskProfileData : public IntProfileData {
public:
    // Always initialises at once.
    IntBitMaskProfileData(std::string_view tag, int32_t defaultValue,
                          const SecurityHelper::DataEncryption& dataEncryption);

    // Both write the store entry even when the bit was already so.
    void turnOn(int bit);
    void turnOff(int bit);
    bool isOn(int bit) const;
};

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
