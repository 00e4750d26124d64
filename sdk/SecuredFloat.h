#pragma once
// A 32-bit float held in memory XOR-ed with a mask drawn once per run, so a search
// of memory for the number does not find it. Every bit pattern round-trips.
#include <cstdint>
#include <string>

namespace Kestrum::Sdk::SecurityHelper {

class SecuredFloat {
public:
    SecuredFloat() { SetValue(0); }
    SecuredFloat(float value) { SetValue(value); }

    float Value() const;
    void SetValue(float value);
    operator float() const { return Value(); }
    // The number's text ("." decimal point whatever the locale).
    std::string ToString() const;
    explicit operator std::string() const { return ToString(); }

    // The masked word as held.
    int32_t InternalValue() const { return internalValue; }
    // This class's mask: drawn on first use from the engine's random source,
    // a whole number from -1,000,000,000 to 999,999,999.
    static int32_t XorKey();

private:
    int32_t internalValue = 0;
};

}  // namespace Kestrum::Sdk::SecurityHelper
