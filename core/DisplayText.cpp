/*
 * Prepares UTF-8 text for labels. Set calls Shape, which breaks Persian text into lines that fit
 * the label, measuring each candidate in shaped form, and shapes the joined result last. The
 * breaks must go in before the final shaping: visual order puts the opening words at the right
 * end, so a wrap by the renderer would push them down to a later line. ToUpper works on its own.
 */
#include "core/DisplayText.h"

#include <algorithm>
#include <vector>

#include "core/Fa.h"
#include "engine/text/RichText.h"
#include "engine/ui/RectTransform.h"

namespace {

// Decodes one UTF-8 sequence at i (advancing i); U+FFFD for a broken one.
char32_t Next(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xD8 >> 5 is 6, so two bytes. A stray continuation byte, or
    // 0xF8 and above, gives 0 and counts as broken.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto cb = static_cast<unsigned char>(s[i + k]);
        if ((cb >> 6) != 0x2) {
            // Steps over one byte only, so a valid character that begins inside the broken
            // sequence is still read.
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: D8 B3 starts as 0x18, then 0x600 | 0x33 gives
        // U+0633.
        c = (c << 6) | (cb & 0x3F);
    }
    i += len;
    return c;
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // Runs one step past the end so the last piece is pushed too; an empty text gives one empty
    // piece.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// Lines of the text as written: "\n", "\r" and "\r\n" end a line.
std::vector<std::string_view> Lines(std::string_view s) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\n' && s[i] != '\r') continue;
        out.push_back(s.substr(start, i - start));
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Pushed even when empty, so a text ending in a line break keeps its last blank line.
    out.push_back(s.substr(start));
    return out;
}

}  // namespace

std::string DisplayText::ToUpper(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b >= 'a' && b <= 'z') {
            out += static_cast<char>(b - 'a' + 'A');
        } else if (b == 0xC3 && i + 1 < utf8.size()) {
            // U+00E0..U+00FE but U+00F7 (division sign): the capital is 0x20 below.
            const auto n = static_cast<unsigned char>(utf8[i + 1]);
            out += static_cast<char>(b);
            // C3 A9 (é) becomes C3 89 (É). ÿ at BF is left out because its capital lies outside
            // Latin-1.
            out += static_cast<char>(n >= 0xA0 && n <= 0xBE && n != 0xB7 ? n - 0x20 : n);
            ++i;
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

bool DisplayText::HasPersian(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();)
        if (Fa::isFarsi(Next(utf8, i))) return true;
    return false;
}

std::string DisplayText::Shape(std::string_view logical, const engine::Text& label) {
    if (!HasPersian(logical)) return std::string(logical);
    float width = 0;
    if (label.horizontalOverflow == engine::Text::HorizontalWrapMode::Wrap)
        if (engine::RectTransform* rt = label.rectTransform()) width = rt->rect().width;
    // The width is still 0 for a label that does not wrap or has no rect; only the text's own line
    // breaks then apply.
    if (width <= 0) return Fa::faConvert(logical);
    // A little room so that the renderer's own measure never wraps a line again.
    width *= 0.97f;
    const engine::Font& font = label.fontOrDefault();
    const int px = std::clamp(label.fontSize, 1, engine::Font::kMaxPixelSize);
    // Colour tags take no room on screen.
    auto fits = [&](const std::string& line) {
        const std::string shown = label.supportRichText ? engine::RichText::Strip(line) : line;
        return font.Width(Fa::faConvertLine(shown), px, label.fontStyle) <= width;
    };

    std::string wrapped;
    bool firstLine = true;
    auto emit = [&](const std::string& line) {
        // A flag rather than a test for empty output, so that an empty first line still gets its
        // break.
        if (!firstLine) wrapped += '\n';
        wrapped += line;
        firstLine = false;
    };
    for (std::string_view paragraph : Lines(logical)) {
        std::string line;
        for (std::string_view word : Split(paragraph, ' ')) {
            std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
            // A word wider than the label is not split; it takes a line of its own. If two words
            // fit but three do not, the third makes this emit the first two and starts the next
            // line.
            if (!line.empty() && !fits(candidate)) {
                emit(line);
                line = std::string(word);
            } else {
                line = std::move(candidate);
            }
        }
        emit(line);
    }
    return Fa::faConvert(wrapped);
}

void DisplayText::Set(engine::Text* label, std::string_view logical) {
    if (label) label->SetText(Shape(logical, *label));
}
