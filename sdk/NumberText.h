#pragma once
// Number texts of stored values: the same on every device, whatever its
// language (decimal point ".", no digit grouping, "E" exponents, "NaN",
// "Infinity", "-Infinity").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrum::Sdk {

class NumberText {
public:
    // General format with up to 7 significant digits (0.5 -> "0.5",
    // 12345678 -> "1.234568E+07").
    static std::string FormatFloat(float value);
    // General format with up to 15 significant digits.
    static std::string FormatDouble(double value);
    static std::string FormatInt(int32_t value);
    static std::string FormatLong(int64_t value);

    // Blanks around the number are allowed, and a leading "+"; anything else
    // that is not the whole number (grouping, a "," decimal point, a value out
    // of range) is no number.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseLong(std::string_view text);

    // Without blanks and NUL characters at either end.
    static std::string_view Trim(std::string_view text);
};

}  // namespace Kestrum::Sdk
