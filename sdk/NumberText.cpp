/*
 * Turns numbers into locale-independent text and back. Formatting rounds reals to a fixed count of
 * significant digits and spells NaN and the infinities itself. Parsing goes through Prepare, which
 * trims the text and settles the sign, and then std::from_chars must consume everything that is
 * left. A failed parse gives nullopt, not a partial number.
 */
#include "sdk/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Kestrum::Sdk {
namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\0'; }

template <class F>
std::string FormatReal(F value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
    std::string s(buf, r.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// The text without blanks and without a leading "+", or nullopt when nothing
// number-like is left.
std::optional<std::string_view> Prepare(std::string_view text) {
    text = NumberText::Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so "+5" is cut to "5"; without this check "+-5"
        // would be cut to "-5" and accepted.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    return text;
}

template <class F>
std::optional<F> ParseReal(std::string_view text) {
    auto t = Prepare(text);
    if (!t) return std::nullopt;
    F v{};
    const char* end = t->data() + t->size();
    auto [p, ec] = std::from_chars(t->data(), end, v, std::chars_format::general);
    // In "1,5" parsing stops at the comma, so p falls short of end and the text is refused instead
    // of read as 1.
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    auto t = Prepare(text);
    if (!t) return std::nullopt;
    I v{};
    const char* end = t->data() + t->size();
    auto [p, ec] = std::from_chars(t->data(), end, v, 10);
    // A value that does not fit, such as 2147483648 for int32_t, sets ec and is refused, not
    // wrapped or clamped.
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}
}  // namespace

// Seven digits do not tell all floats apart: 16777216 becomes "1.677722E+07", which parses back as
// 16777220.
std::string NumberText::FormatFloat(float value) { return FormatReal(value, 7); }
std::string NumberText::FormatDouble(double value) { return FormatReal(value, 15); }
std::string NumberText::FormatInt(int32_t value) { return std::to_string(value); }
std::string NumberText::FormatLong(int64_t value) { return std::to_string(value); }

std::optional<float> NumberText::ParseFloat(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseReal<double>(text); }
std::optional<int32_t> NumberText::ParseInt(std::string_view text) { return ParseInteger<int32_t>(text); }
std::optional<int64_t> NumberText::ParseLong(std::string_view text) { return ParseInteger<int64_t>(text); }

// The result is a view into the caller's characters and must not outlive them; all-blank text
// gives an empty view.
std::string_view NumberText::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace Kestrum::Sdk
