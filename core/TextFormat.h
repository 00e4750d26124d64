#pragma once
// Number texts and composite formatting for everything the player reads and
// everything written into stored texts. The output never depends on the
// machine's locale: "." is the decimal point and "," the group separator.
//
// Rounding: a value is first taken as its shortest decimal text (0.35f is
// "0.35", not 0.3499999940...), then rounded at the wanted digit with halves
// going to the even neighbour. For whole numbers this is exactly rounding in
// the value's own precision (N0(2.5f) is "2", N0(7.5f) is "8").
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

class TextFormat {
public:
    // "n0": whole number, groups of three digits separated by ",".
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string N0(T value) {
        if constexpr (std::is_signed_v<T>)
            return GroupedInteger(static_cast<long long>(value));
        else
            return GroupedUnsigned(static_cast<unsigned long long>(value));
    }
    static std::string N0(float value) { return Number(value, 0); }
    static std::string N0(double value) { return Number(value, 0); }

    // "nK": grouped, with exactly `decimals` digits after the point.
    static std::string Number(float value, int decimals);
    static std::string Number(double value, int decimals);

    // "fK": not grouped, exactly `decimals` digits after the point.
    static std::string Fixed(float value, int decimals);
    static std::string Fixed(double value, int decimals);

    // General form: the shortest of fixed and scientific notation with at most
    // 7 significant digits for a float and 15 for a double, no trailing zeros
    // ("0.5", "1234.5", "1E-05", "1.234568E+07"); "NaN", "Infinity", "-Infinity".
    static std::string General(float value);
    static std::string General(double value);
    // The same with an explicit number of significant digits (0: the default).
    static std::string General(float value, int precision);
    static std::string General(double value, int precision);

    // One argument of Format: a number, a bool ("True"/"False"), a character
    // or a text. Enumerations must be passed as their name or number.
    class Arg {
    public:
        template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>) Arg(T v) {  // NOLINT: implicit by design
            if constexpr (std::is_signed_v<T>) {
                kind_ = Kind::Int;
                i_ = v;
            } else {
                kind_ = Kind::UInt;
                u_ = v;
            }
        }
        template <class T>
        requires std::same_as<T, bool> Arg(T v) : kind_(Kind::Bool), b_(v) {}
        Arg(char c) : kind_(Kind::Char), c_(c) {}
        Arg(float v) : kind_(Kind::Float), f_(v) {}
        Arg(double v) : kind_(Kind::Double), d_(v) {}
        Arg(const char* s) : kind_(Kind::Text), s_(s ? std::string_view(s) : std::string_view()) {}
        Arg(std::string_view s) : kind_(Kind::Text), s_(s) {}
        Arg(const std::string& s) : kind_(Kind::Text), s_(s) {}
        template <class E>
        requires std::is_enum_v<E> Arg(E) {
            static_assert(!std::is_enum_v<E>, "format an enumeration by its name or its number explicitly");
        }

        // The argument's text for a format specifier such as "n0", "f1", "00" or "D2"
        // ("" = general). An unknown specifier logs a warning and gives the general text.
        std::string ToText(std::string_view fmt) const;

    private:
        enum class Kind { Int, UInt, Float, Double, Bool, Char, Text };
        Kind kind_ = Kind::Text;
        long long i_ = 0;
        unsigned long long u_ = 0;
        float f_ = 0;
        double d_ = 0;
        bool b_ = false;
        char c_ = 0;
        std::string_view s_;
    };

    // Composite formatting: "{0}" is replaced by the first argument, "{1:n0}"
    // by the second in the "n0" form, "{0,5}" right-aligns in 5 characters
    // ("{0,-5}" left-aligns); "{{" and "}}" are literal braces. A placeholder
    // that names a missing argument or is malformed is kept as it is and logged.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return FormatArgs(format, {});
        } else {
            const Arg list[] = {Arg(args)...};
            return FormatArgs(format, std::span<const Arg>(list, sizeof...(Args)));
        }
    }
    static std::string FormatArgs(std::string_view format, std::span<const Arg> args);

private:
    static std::string GroupedInteger(long long value);
    static std::string GroupedUnsigned(unsigned long long value);
};
