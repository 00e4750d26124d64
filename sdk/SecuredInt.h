#pragma once
// A 32-bit integer held in memory XOR-ed with a mask drawn once per run, so a search
// of memory for the number does not find it. Every bit pattern round-trips.
#include <cstdint>
#include <string>

namespace Kestrum::Sdk::SecurityHelper {

class SecuredInt {
public:
    SecuredInt() { SetValue(0); }
    SecuredInt(int32_t value) { SetValue(value); }

    int32_t Value() const;
    void SetValue(int32_t value);
    operator int32_t() const { return Value(); }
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
