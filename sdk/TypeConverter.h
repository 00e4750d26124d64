#pragma once
// Bit-for-bit reinterpretation between floating-point numbers and integers of
// the same width (not a numeric conversion).
#include <bit>
#include <cstdint>

namespace Kestrum::Sdk::SecurityHelper {

class TypeConverter {
public:
    TypeConverter() = default;
    static constexpr int32_t FloatToInt(float value) { return std::bit_cast<int32_t>(value); }
    static constexpr float IntToFloat(int32_t value) { return std::bit_cast<float>(value); }
    static constexpr int64_t DoubleToLong(double value) { return std::bit_cast<int64_t>(value); }
    static constexpr double LongToDouble(int64_t value) { return std::bit_cast<double>(value); }
};

}  // namespace Kestrum::Sdk::SecurityHelper
