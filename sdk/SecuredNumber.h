#pragma once
// A number held in memory XOR-ed with a mask drawn once per run and per kind,
// so a search of memory for the number does not find it. Floats are masked
// through their bit patterns, so every value round-trips exactly.
// SecuredInt, SecuredLong, SecuredFloat and SecuredDouble are its four kinds.
#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Random.h"
#include "sdk/NumberText.h"

namespace Kestrum::Sdk::SecurityHelper {

template <class T>
class SecuredNumber {
public:
    // The masked word: the integer of the same width.
    using Word = std::conditional_t<sizeof(T) == 8, int64_t, int32_t>;

    SecuredNumber() { SetValue(T{}); }
    SecuredNumber(T value) { SetValue(value); }

    T Value() const { return std::bit_cast<T>(static_cast<Word>(internalValue ^ XorKey())); }
    void SetValue(T value) { internalValue = static_cast<Word>(std::bit_cast<Word>(value) ^ XorKey()); }
    operator T() const { return Value(); }
    // The number's text ("." decimal point whatever the locale).
    std::string ToString() const {
        if constexpr (std::is_same_v<T, float>)
            return NumberText::FormatFloat(Value());
        else if constexpr (std::is_same_v<T, double>)
            return NumberText::FormatDouble(Value());
        else if constexpr (sizeof(T) == 8)
            return NumberText::FormatLong(Value());
        else
            return NumberText::FormatInt(Value());
    }
    explicit operator std::string() const { return ToString(); }

    // The masked word as held.
    Word InternalValue() const { return internalValue; }
    // This kind's mask: drawn on first use from the engine's random source,
    // a whole number from -1,000,000,000 to 999,999,999.
    static Word XorKey() {
        static const Word key = engine::Random::Range(-1000000000, 999999999);
        return key;
    }

private:
    Word internalValue = 0;
};

}  // namespace Kestrum::Sdk::SecurityHelper
