/*
 * Writes a date and time as fixed-order text and reads it back in one pass from left to right,
 * each helper moving a shared position past what it accepted.
 */
#include "sdk/DateTimeProfileData.h"

#include <charconv>
#include <cstdio>

#include "sdk/NumberText.h"

namespace Kestrum::Sdk::PlayerPrefsHelper {
namespace {
// Reads exactly `digits` decimal digits (any number of at least `digits` when
// `atLeast`) at `pos`, moving `pos` past them.
bool ReadNumber(std::string_view text, size_t& pos, size_t digits, bool atLeast, int& out) {
    size_t end = pos;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    const size_t n = end - pos;
    // The whole run of digits is measured first, so "123" fails as a two-digit field instead of
    // leaving a "3" behind. The limit of 9 digits keeps the number within an int.
    if (n < digits || (!atLeast && n != digits) || n > 9) return false;
    std::from_chars(text.data() + pos, text.data() + end, out);
    pos = end;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}
}  // namespace

std::string DateTimeProfileText::Format(const ::DateTime& v) {
    char buf[64];
    // The width of 4 includes a minus sign, so year -44 is written as "-044".
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", v.year, v.month, v.day, v.hour, v.minute,
                          v.second);
    return std::string(buf, n > 0 ? static_cast<size_t>(n) : 0);
}

std::optional<::DateTime> DateTimeProfileText::Parse(std::string_view text) {
    text = NumberText::Trim(text);
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) pos = 1;
    ::DateTime d;
    // After a minus sign three year digits are enough, matching what Format writes. The final test
    // on `pos` refuses trailing text.
    if (!ReadNumber(text, pos, negative ? 3 : 4, true, d.year) || !Expect(text, pos, '-') ||
        !ReadNumber(text, pos, 2, false, d.month) || !Expect(text, pos, '-') ||
        !ReadNumber(text, pos, 2, false, d.day) || !Expect(text, pos, ' ') ||
        !ReadNumber(text, pos, 2, false, d.hour) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, false, d.minute) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, false, d.second) || pos != text.size())
        return std::nullopt;
    if (negative) d.year = -d.year;
    // Digit counts alone would let "1991-02-30 00:00:00" through; IsValid refuses it because that
    // February has 28 days.
    if (!d.IsValid()) return std::nullopt;
    return d;
}

}  // namespace Kestrum::Sdk::PlayerPrefsHelper
