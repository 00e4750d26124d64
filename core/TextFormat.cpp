/*
 * Turns numbers, and templates with brace placeholders, into display text. A float or double is
 * first written as its shortest decimal digits and held in a Decimal, so rounding works on those
 * digits and not on binary arithmetic. RoundAt runs before either renderer lays out the text,
 * because a carry can move the decimal point. FormatArgs walks a template and hands each
 * placeholder's specifier to Arg::ToText, which parses it and picks the renderer. Faulty
 * specifiers and placeholders are logged and still yield text.
 */
#include "core/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "core/DebugCustom.h"

namespace {

constexpr int kMaxDecimals = 30;

// A finite value as decimal digits: value = 0.d1 d2 d3 ... x 10^point.
// `digits` has no leading or trailing zeros; empty means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Zero or negative for values below 0.1 or 1: 1234.5 is "12345" with point 4, 0.05 is "5" with
    // point -1.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
};

// Parses the shortest scientific text of to_chars ("-1.2345e+03").
Decimal FromScientific(std::string_view text) {
    Decimal d;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    std::string mantissa;
    while (i < text.size() && text[i] != 'e') {
        if (text[i] != '.') mantissa.push_back(text[i]);
        ++i;
    }
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so a '+' after the 'e' is stepped over.
    if (i < text.size())
        std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(), exponent);
    size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos) return d;  // zero
    size_t last = mantissa.find_last_not_of('0');
    d.digits = mantissa.substr(first, last - first + 1);
    // Scientific text has one digit before its point, hence the + 1: "1.2345e+03" gives point 4,
    // as 0.12345 x 10^4 is 1234.5.
    d.point = exponent + 1 - static_cast<int>(first);
    return d;
}

// A template, so that a float gets the shortest digits that identify it as a float: 0.1f gives
// "1", not the longer digits of its double value. Rounding sees only these digits, so 2.675 at two
// decimals is an exact half and gives 2.68, although the stored binary value lies slightly below.
// The value must be finite, since FromScientific cannot read "inf" or "nan".
template <class F>
Decimal ToDecimal(F value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return FromScientific(std::string_view(buf, r.ptr - buf));
}

// Keeps the first `keep` digits, rounding the rest away with halves to even.
void RoundAt(Decimal& d, int keep) {
    const int n = static_cast<int>(d.digits.size());
    if (keep >= n) return;
    // The value is below a tenth of the last kept place, so it becomes zero: 0.004 at no decimals
    // has point -2 and keep -2.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const char first = d.digits[keep];
    bool up;
    if (first > '5') {
        up = true;
    } else if (first < '5') {
        up = false;
    } else {
        // digits carry no trailing zeros, so anything after the 5 is above the half
        const bool exactHalf = keep + 1 == n;
        // With keep 0 the digit before the cut counts as an even 0, so 0.5 goes to 0, while 1.5
        // and 2.5 both go to 2.
        const bool lastOdd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
        up = !exactHalf || lastOdd;
    }
    d.digits.resize(keep);
    if (up) {
        // Carries through trailing nines. If no digit can take the carry, a new leading 1 moves
        // the point: 9.96 at one decimal keeps "99", becomes "100" with point 2 and prints as
        // 10.0.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            d.point += 1;
        }
    }
    // Restores the rule against trailing zeros, which exactHalf and IsZero rely on.
    size_t last = d.digits.find_last_not_of('0');
    d.digits.resize(last == std::string::npos ? 0 : last + 1);
}

// Expects digits without a sign. Working from the right keeps the remaining insert positions
// valid, and stopping before 0 avoids a leading comma: "1234567" becomes "1234,567", then
// "1,234,567".
std::string Group(std::string intDigits) {
    for (int i = static_cast<int>(intDigits.size()) - 3; i > 0; i -= 3) intDigits.insert(i, 1, ',');
    return intDigits;
}

// Fixed notation with exactly `decimals` digits after the point.
std::string RenderFixed(Decimal d, int decimals, bool grouped, int minIntDigits = 1) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    // This may change d.point, so the layout below must read it after this call.
    RoundAt(d, d.point + decimals);
    std::string intPart;
    for (int i = 0; i < d.point; ++i) intPart.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
    if (static_cast<int>(intPart.size()) < minIntDigits) intPart.insert(0, minIntDigits - intPart.size(), '0');
    if (grouped) intPart = Group(std::move(intPart));
    // Tested after rounding, so -0.004 at two decimals gives "0.00" without a sign.
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    out += intPart;
    if (decimals > 0) {
        out.push_back('.');
        for (int k = 0; k < decimals; ++k) {
            // Negative for zeros between the point and the first digit: for 0.05 it is -1, then 0,
            // giving "05".
            int idx = d.point + k;
            out.push_back(idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[idx] : '0');
        }
    }
    return out;
}

// Shows at most `precision` significant digits and turns to scientific form when the exponent is
// below -4 or reaches the precision. With precision 7, 1234567 stays plain, 12345678 becomes
// "1.234568E+07" and 0.00001 becomes "1E-05".
std::string RenderGeneral(Decimal d, int precision) {
    RoundAt(d, precision);
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    // Taken after rounding because a carry can raise it: 9.96 to two digits is 10, with exponent
    // 1.
    const int exponent = d.point - 1;
    const int n = static_cast<int>(d.digits.size());
    if (exponent > -5 && exponent < precision) {
        if (d.point <= 0) {
            out += "0.";
            out.append(-d.point, '0');
            out += d.digits;
        } else if (d.point >= n) {
            out += d.digits;
            out.append(d.point - n, '0');
        } else {
            out += d.digits.substr(0, d.point);
            out.push_back('.');
            out += d.digits.substr(d.point);
        }
        return out;
    }
    out.push_back(d.digits[0]);
    if (n > 1) {
        out.push_back('.');
        out += d.digits.substr(1);
    }
    out += exponent < 0 ? "E-" : "E+";
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e.insert(0, "0");
    return out + e;
}

template <class F>
std::optional<std::string> NonFinite(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

// Takes the digits from the integer itself, so values too large for a double to hold exactly lose
// nothing.
Decimal IntegerDecimal(bool negative, unsigned long long magnitude) {
    Decimal d;
    d.negative = negative;
    if (magnitude == 0) return d;
    std::string s = std::to_string(magnitude);
    d.point = static_cast<int>(s.size());
    size_t last = s.find_last_not_of('0');
    d.digits = s.substr(0, last + 1);
    return d;
}

// Negating in unsigned arithmetic also works for the smallest long long, whose positive value does
// not fit the signed type.
unsigned long long Magnitude(long long v) {
    return v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

// A specifier: a letter with optional digits ("n0", "F2", "D"), or a custom
// pattern of zeros with optional decimals ("00", "0.00").
struct NumberFormat {
    char letter = 0;   // upper case; 0 = custom zeros pattern
    int digits = -1;   // -1 = not given
    int minInt = 1;    // custom pattern
    int decimals = 0;  // custom pattern
    bool valid = true;
};

// An empty specifier means general form. A result with valid = false may be partly filled, so the
// caller must replace it.
NumberFormat ParseNumberFormat(std::string_view fmt) {
    NumberFormat s;
    if (fmt.empty()) {
        s.letter = 'G';
        return s;
    }
    const char c = fmt[0];
    if (std::isalpha(static_cast<unsigned char>(c))) {
        s.letter = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (fmt.size() > 1) {
            int v = 0;
            auto r = std::from_chars(fmt.data() + 1, fmt.data() + fmt.size(), v);
            // The whole rest must parse, in at most two characters: "F12" passes, "F123" and "F2x"
            // fail.
            if (r.ec != std::errc() || r.ptr != fmt.data() + fmt.size() || fmt.size() > 3) s.valid = false;
            s.digits = v;
        }
        if (s.letter != 'G' && s.letter != 'N' && s.letter != 'F' && s.letter != 'D') s.valid = false;
        return s;
    }
    size_t dot = fmt.find('.');
    std::string_view intPart = fmt.substr(0, dot);
    std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : fmt.substr(dot + 1);
    auto allZeros = [](std::string_view v) {
        return std::all_of(v.begin(), v.end(), [](char ch) { return ch == '0'; });
    };
    // Both ".00" and "0." are rejected. A second dot lands in fracPart and fails the zeros test.
    if (intPart.empty() || !allZeros(intPart) || !allZeros(fracPart) ||
        (dot != std::string_view::npos && fracPart.empty()) || fmt.size() > 40) {
        s.valid = false;
        return s;
    }
    s.letter = 0;
    s.minInt = static_cast<int>(intPart.size());
    s.decimals = static_cast<int>(fracPart.size());
    return s;
}

void LogUnknownNumberFormat(std::string_view fmt) {
    DebugCustom::LogWarning("[TextFormat] Unknown number format=" + std::string(fmt));
}

std::string FormatDecimal(const Decimal& d, const NumberFormat& s, int defaultPrecision, std::string_view rawFormat) {
    switch (s.letter) {
        case 'N': return RenderFixed(d, s.digits < 0 ? 2 : s.digits, true);
        case 'F': return RenderFixed(d, s.digits < 0 ? 2 : s.digits, false);
        case 0: return RenderFixed(d, s.decimals, false, s.minInt);
        case 'G': return RenderGeneral(d, s.digits > 0 ? s.digits : defaultPrecision);
        default:  // "D" takes whole numbers only
            LogUnknownNumberFormat(rawFormat);
            return RenderGeneral(d, defaultPrecision);
    }
}

// D and G print the integer directly, and G ignores its digit count. The D width leaves out the
// sign, so -42 with "D5" is "-00042".
std::string FormatInteger(bool negative, unsigned long long magnitude, const NumberFormat& s) {
    if (s.letter == 'D' || s.letter == 'G') {
        std::string digits = std::to_string(magnitude);
        int width = s.letter == 'D' ? s.digits : 0;
        if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
        return (negative ? "-" : "") + digits;
    }
    return FormatDecimal(IntegerDecimal(negative, magnitude), s, 0, {});
}

}  // namespace

// The sign is added after grouping; otherwise "-123" would count as four characters and become
// "-,123".
std::string TextFormat::GroupedInteger(long long value) {
    return (value < 0 ? "-" : "") + Group(std::to_string(Magnitude(value)));
}

std::string TextFormat::GroupedUnsigned(unsigned long long value) { return Group(std::to_string(value)); }

std::string TextFormat::Number(float value, int decimals) {
    if (auto s = NonFinite(value)) return *s;
    return RenderFixed(ToDecimal(value), decimals, true);
}
std::string TextFormat::Number(double value, int decimals) {
    if (auto s = NonFinite(value)) return *s;
    return RenderFixed(ToDecimal(value), decimals, true);
}

std::string TextFormat::Fixed(float value, int decimals) {
    if (auto s = NonFinite(value)) return *s;
    return RenderFixed(ToDecimal(value), decimals, false);
}
std::string TextFormat::Fixed(double value, int decimals) {
    if (auto s = NonFinite(value)) return *s;
    return RenderFixed(ToDecimal(value), decimals, false);
}

std::string TextFormat::General(float value) { return General(value, 0); }
std::string TextFormat::General(double value) { return General(value, 0); }
std::string TextFormat::General(float value, int precision) {
    if (auto s = NonFinite(value)) return *s;
    return RenderGeneral(ToDecimal(value), precision > 0 ? precision : 7);
}
std::string TextFormat::General(double value, int precision) {
    if (auto s = NonFinite(value)) return *s;
    // A precision of 0 or less selects the default. Fifteen digits hide binary noise: 0.1 + 0.2
    // prints as "0.3".
    return RenderGeneral(ToDecimal(value), precision > 0 ? precision : 15);
}

// Text, bool and char return before the specifier is parsed, so it neither affects them nor gets
// logged.
std::string TextFormat::Arg::ToText(std::string_view fmt) const {
    switch (kind_) {
        case Kind::Text: return std::string(s_);
        case Kind::Bool: return b_ ? "True" : "False";
        case Kind::Char: return std::string(1, c_);
        default: break;
    }
    NumberFormat s = ParseNumberFormat(fmt);
    if (!s.valid) {
        LogUnknownNumberFormat(fmt);
        // Starts afresh, since a rejected "X5" leaves digits at 5, which general form would take
        // as its precision.
        s = NumberFormat{};
        s.letter = 'G';
    }
    switch (kind_) {
        case Kind::Int: return FormatInteger(i_ < 0, Magnitude(i_), s);
        case Kind::UInt: return FormatInteger(false, u_, s);
        case Kind::Float:
            if (auto t = NonFinite(f_)) return *t;
            return FormatDecimal(ToDecimal(f_), s, 7, fmt);
        case Kind::Double:
            if (auto t = NonFinite(d_)) return *t;
            return FormatDecimal(ToDecimal(d_), s, 15, fmt);
        default: return {};
    }
}

// Expands {index,width:specifier}, where width and specifier are optional; "{{" and "}}" stand for
// single braces. A placeholder that cannot be read, or whose index has no argument, is copied as
// written and the scan goes on.
std::string TextFormat::FormatArgs(std::string_view format, std::span<const Arg> args) {
    // No reserve: the HUD's short texts ("2.4", "x3") stay in the string's
    // own buffer and a frame that shows one allocates nothing.
    std::string out;
    size_t i = 0;
    bool reported = false;
    // Copies every bad piece to the output but logs only the first one in a call.
    auto bad = [&](std::string_view piece) {
        out += piece;
        if (!reported) {
            reported = true;
            DebugCustom::LogError("[TextFormat] Invalid placeholder=" + std::string(piece) + " in " +
                                  std::string(format));
        }
    };
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
            } else {
                bad("}");
                i += 1;
            }
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            bad(format.substr(i));
            break;
        }
        const std::string_view piece = format.substr(i, close - i + 1);
        std::string_view body = format.substr(i + 1, close - i - 1);
        i = close + 1;

        std::string_view fmt;
        // The colon is split off before the comma, so a comma after the colon belongs to the
        // specifier.
        if (size_t colon = body.find(':'); colon != std::string_view::npos) {
            fmt = body.substr(colon + 1);
            body = body.substr(0, colon);
        }
        int width = 0;
        bool widthOk = true;
        if (size_t comma = body.find(','); comma != std::string_view::npos) {
            std::string_view w = body.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') w.remove_prefix(1);
            while (!w.empty() && w.back() == ' ') w.remove_suffix(1);
            auto r = std::from_chars(w.data(), w.data() + w.size(), width);
            // from_chars stops at the first character it cannot use, so the end pointer must be
            // checked too. The cap bounds the padding a template can request.
            widthOk = !w.empty() && r.ec == std::errc() && r.ptr == w.data() + w.size() && std::abs(width) <= 1000;
            body = body.substr(0, comma);
        }
        while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
        size_t index = 0;
        auto r = std::from_chars(body.data(), body.data() + body.size(), index);
        // Spaces after the index were trimmed, but from_chars skips none in front: "{0 }" works,
        // "{ 0}" is reported.
        if (body.empty() || r.ec != std::errc() || r.ptr != body.data() + body.size() || index >= args.size() ||
            !widthOk) {
            bad(piece);
            continue;
        }
        std::string text = args[index].ToText(fmt);
        // Width is a minimum, so longer text is not cut. A positive width aligns right and a
        // negative one left: "42" gets three spaces before it for 5 and after it for -5.
        const size_t w = static_cast<size_t>(std::abs(width));
        if (text.size() < w) {
            if (width > 0)
                text.insert(0, w - text.size(), ' ');
            else
                text.append(w - text.size(), ' ');
        }
        out += text;
    }
    return out;
}
