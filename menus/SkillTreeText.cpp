/*
 * Builds captions in two steps: Format puts the number in place of "{0}", then WrapNumber searches
 * the finished text for that number and colours it. The same string must go to both steps, and an
 * equal number elsewhere in the caption is coloured too. SubDescription colours by position in the
 * list instead.
 */
#include "menus/SkillTreeText.h"

#include <cctype>
#include <cstdio>

namespace {

// The cast matters for non-ASCII text: isdigit is undefined for negative char values.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Part of a longer number on that side: a digit, or a decimal point next to one.
bool NumberBefore(std::string_view t, size_t at) {
    if (at == 0) return false;
    if (IsDigit(t[at - 1])) return true;
    return t[at - 1] == '.' && at >= 2 && IsDigit(t[at - 2]);
}
bool NumberAfter(std::string_view t, size_t end) {
    if (end >= t.size()) return false;
    if (IsDigit(t[end])) return true;
    return t[end] == '.' && end + 1 < t.size() && IsDigit(t[end + 1]);
}

}  // namespace

std::string SkillTreeText::Number(float value) {
    char buf[32];
    // Seven significant digits hide float noise, so 0.1f prints as "0.1".
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

std::string SkillTreeText::Format(std::string_view format, std::string_view value) {
    std::string out(format);
    // The search resumes behind the inserted value, so a "{0}" inside the value is not expanded
    // again.
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
        out.replace(at, 3, value);
    return out;
}

std::string SkillTreeText::WrapNumber(std::string_view text, std::string_view number, std::string_view colour) {
    if (number.empty()) return std::string(text);
    std::string out;
    size_t from = 0;
    // Stepping by one finds overlapping matches, and `at < from` drops those inside a number
    // already wrapped. For "15" in "15 of 150" only the first is coloured.
    for (size_t at = text.find(number); at != std::string_view::npos; at = text.find(number, at + 1)) {
        const size_t end = at + number.size();
        if (at < from || NumberBefore(text, at) || NumberAfter(text, end)) continue;
        out.append(text.substr(from, at - from));
        out += "<color=";
        out += colour;
        out += ">";
        out += number;
        out += "</color>";
        from = end;
    }
    out.append(text.substr(from));
    return out;
}

std::string SkillTreeText::PointText(std::string_view format, int points) {
    const std::string n = std::to_string(points);
    return WrapNumber(Format(format, n), n, "yellow");
}

std::string SkillTreeText::MainDescription(std::string_view format, const std::vector<float>& values, int level) {
    if (values.empty()) return std::string(format);
    // Levels count from 1: level 2 reads index 1, and a level past the end uses the last value.
    const size_t k = level >= 1 ? static_cast<size_t>(level - 1) : 0;
    const std::string v = Number(values[k < values.size() ? k : values.size() - 1]);
    return WrapNumber(Format(format, v), v, "green");
}

std::string SkillTreeText::SubDescription(std::string_view caption, const std::vector<float>& values, int level,
                                          std::string_view language) {
    auto item = [&](size_t i) {
        const std::string v = Number(values[i]);
        // At level 0 this compares with -1, so nothing is green.
        return static_cast<int>(i) == level - 1 ? "<color=green>" + v + "</color>" : v;
    };
    std::string list;
    if (language == "English") {
        for (size_t i = 0; i < values.size(); ++i) list += (i ? "/" : "") + item(i);
        return std::string(caption) + list;
    }
    if (language == "Persian") {
        // The test comes before the decrement, so the unsigned index stops at 0. Values 5, 10, 15
        // give "15/10/5".
        for (size_t i = values.size(); i-- > 0;) list += (i + 1 < values.size() ? "/" : "") + item(i);
        return list + std::string(caption);
    }
    return std::string(caption);
}
