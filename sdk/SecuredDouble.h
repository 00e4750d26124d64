#pragma once
// A 64-bit float held in memory XOR-ed with a mask drawn once per run, so a search
// of memory for the number does not find it. Every bit pattern round-trips.
#include <cstdint>
#include <string>

namespace Kestrum::Sdk::SecurityHelper {

class SecuredDouble {
public:
    SecuredDouble() { SetValue(0); }
    SecuredDouble(double value) { SetValue(value); }

    double Value() const;
    void SetValue(double value);
    operator double() const { return Value(); }
    // The number's text ("." decimal point whatever the locale).
    std::string ToString() const;
    explicit operator std::string() const { return ToString(); }

    // The masked word as held.
    int64_t InternalValue() const { return internalValue; }
    // This class's mask: drawn on first use from the engine's random source,
    // a whole number from -1,000,000,000 to 999,999,999, sign-extended.
    static int64_t XorKey();

private:
    int64_t internalValue = 0;
};

}  // namespace Kestrum::Sdk::SecurityHelper
