/*
 * Splits marked-up text into runs of one look and reads colour values. Parse walks the text and
 * asks ReadTag about each '<'; a known tag changes the open-tag state, and anything else is copied
 * as plain text. Colours nest on a stack, bold and italic in counters, and each change of look
 * first flushes the collected text, so it keeps the look it was written under. Strip joins the
 * runs of Parse, so both agree on what a tag is.
 */
#include "engine/text/RichText.h"

#include <cctype>
#include <optional>

namespace engine {
namespace {
// -1 marks a character that is no hex digit; ParseColor checks for it before it combines any
// digits.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Named {
    const char* name;
    Color color;
};
// Channels run from 0 to 1: 0.502 stands for 128 of 255.
constexpr Named kNames[] = {
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"darkblue", {0, 0, 0.627f, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"green", {0, 0.502f, 0, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}},
    {"gray", {0.502f, 0.502f, 0.502f, 1}},
    {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"lime", {0, 1, 0, 1}},
    {"maroon", {0.502f, 0, 0, 1}},
    {"navy", {0, 0, 0.502f, 1}},
    {"olive", {0.502f, 0.502f, 0, 1}},
    {"orange", {1, 0.647f, 0, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}},
    {"red", {1, 0, 0, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"teal", {0, 0.502f, 0.502f, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
};

std::string_view Unquote(std::string_view v) {
    // The size test keeps a lone quote from serving as both ends. Quotes that do not match stay in
    // the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // tolower is undefined for negative values, which a plain char above 0x7F can be, hence the
    // casts.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    size_t length = 0;  // of the whole tag text, brackets included
};

// Reads a tag starting at text[pos] == '<'; nullopt when it is no tag we know.
std::optional<Tag> ReadTag(std::string_view text, size_t pos) {
    // The tag ends at the first '>'. A stray '<' takes in everything up to there and is found to
    // be no tag; Parse then moves on one byte, so a real tag behind it is still read.
    size_t end = text.find('>', pos + 1);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(pos + 1, end - pos - 1);
    Tag t;
    // Counts both brackets, as Parse skips this many bytes: for a bold start tag end - pos is 2
    // and the length 3.
    t.length = end - pos + 1;
    // An end tag is its bare name. With a value, as in "/color=red", it matches nothing and stays
    // text.
    if (!body.empty() && body.front() == '/') {
        t.closing = true;
        body.remove_prefix(1);
        if (IEquals(body, "color"))
            t.kind = TagKind::Color;
        else if (IEquals(body, "b"))
            t.kind = TagKind::Bold;
        else if (IEquals(body, "i"))
            t.kind = TagKind::Italic;
        else if (IEquals(body, "size"))
            t.kind = TagKind::Size;
        else
            return std::nullopt;
        return t;
    }
    if (IEquals(body, "b")) {
        t.kind = TagKind::Bold;
        return t;
    }
    if (IEquals(body, "i")) {
        t.kind = TagKind::Italic;
        return t;
    }
    size_t eq = body.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string_view name = body.substr(0, eq), value = Unquote(body.substr(eq + 1));
    if (IEquals(name, "color")) {
        t.kind = TagKind::Color;
        // A colour that does not parse makes the whole tag plain text, so nothing is pushed for
        // it.
        if (!RichText::ParseColor(value, t.color)) return std::nullopt;
        return t;
    }
    if (IEquals(name, "size")) {
        t.kind = TagKind::Size;
        if (value.empty()) return std::nullopt;
        // The value is checked but not kept: "24" or "1.5" passes, while "50%" turns the tag into
        // plain text.
        for (char c : value)
            if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return std::nullopt;
        return t;
    }
    return std::nullopt;
}
}  // namespace

// Writes out only on success; on false the caller's colour is unchanged.
bool RichText::ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v.front() == '#') {
        std::string_view h = v.substr(1);
        for (char c : h)
            if (Hex(c) < 0) return false;
        // byte joins two digits: "80" is 8 * 16 + 0 = 128, about 0.502. nib repeats one digit: "f"
        // is 15 * 17 = 255, the same as "ff".
        auto byte = [&](size_t i) { return (Hex(h[i]) * 16 + Hex(h[i + 1])) / 255.0f; };
        auto nib = [&](size_t i) { return Hex(h[i]) * 17 / 255.0f; };
        switch (h.size()) {
            case 3: out = {nib(0), nib(1), nib(2), 1}; return true;
            case 4: out = {nib(0), nib(1), nib(2), nib(3)}; return true;
            case 6: out = {byte(0), byte(2), byte(4), 1}; return true;
            case 8: out = {byte(0), byte(2), byte(4), byte(6)}; return true;
            default: return false;
        }
    }
    for (const auto& n : kNames)
        if (IEquals(v, n.name)) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, Color base, bool rich) {
    std::vector<TextRun> runs;
    if (!rich) {
        if (!text.empty()) runs.push_back({std::string(text), base});
        return runs;
    }
    // The base colour at the bottom is never popped, so colors.back() exists whatever end tags
    // come.
    std::vector<Color> colors{base};
    // Counters, not flags: after two bold starts and one end, bold is 1 and the text stays bold
    // until the outer end tag.
    int bold = 0, italic = 0, size = 0;
    std::string cur;
    // Closes the collected text as a run with the current look. It joins the previous run when the
    // looks match, as after a tag pair with nothing inside.
    auto flush = [&] {
        if (cur.empty()) return;
        TextRun r{std::move(cur), colors.back(), bold > 0, italic > 0};
        // A moved-from string has no guaranteed content, so it is emptied before collecting goes
        // on.
        cur.clear();
        if (!runs.empty() && runs.back().color == r.color && runs.back().bold == r.bold &&
            runs.back().italic == r.italic)
            runs.back().text += r.text;
        else
            runs.push_back(std::move(r));
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text, i)) {
                // Becomes false for an end tag with nothing open; the tag then falls through to
                // the copy below and shows as written.
                bool taken = true;
                switch (tag->kind) {
                    case TagKind::Color:
                        if (!tag->closing) {
                            flush();
                            colors.push_back(tag->color);
                        } else if (colors.size() > 1) {
                            flush();
                            colors.pop_back();
                        } else {
                            taken = false;
                        }
                        break;
                    case TagKind::Bold:
                        if (!tag->closing) {
                            flush();
                            ++bold;
                        } else if (bold > 0) {
                            flush();
                            --bold;
                        } else {
                            taken = false;
                        }
                        break;
                    case TagKind::Italic:
                        if (!tag->closing) {
                            flush();
                            ++italic;
                        } else if (italic > 0) {
                            flush();
                            --italic;
                        } else {
                            taken = false;
                        }
                        break;
                    // Size changes no look, so there is no flush; the count only tells whether an
                    // end tag has a partner and may vanish.
                    case TagKind::Size:
                        if (!tag->closing)
                            ++size;
                        else if (size > 0)
                            --size;
                        else
                            taken = false;
                        break;
                }
                if (taken) {
                    i += tag->length;
                    continue;
                }
            }
        }
        // Copying single bytes keeps characters whole, as '<' never occurs inside a multi-byte
        // UTF-8 sequence.
        cur += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const auto& r : Parse(text, Color::White(), true)) out += r.text;
    return out;
}

}  // namespace engine
