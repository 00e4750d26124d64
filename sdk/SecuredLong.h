#pragma once
// A 64-bit integer held in memory XOR-ed with a mask drawn once per run, so a search
// of memory for the number does not find it. Every bit pattern round-trips.
#include <cstdint>
#include <string>

namespace Kestrum::Sdk::SecurityHelper {

class SecuredLong {
public:
    SecuredLong() { SetValue(0); }
    SecuredLong(int64_t value) { SetValue(value); }

    int64_t Value() const;
    void SetValue(int64_t value);
    operator int64_t() const { return Value(); }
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
