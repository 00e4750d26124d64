/*
 * Breaks styled runs into lines, positions them and draws them. Build gives the runs to Builder,
 * which cuts them into words and fills lines with segments of one run each, then turns the
 * segments into pieces with their own x, width, style and colour. Layouts are in font pixels from
 * the left edge of the line; alignment happens only in Draw, which scales by upp into a box whose
 * y grows upward. TextLayoutCache keeps the last layout with its inputs and bypasses Builder for
 * one plain piece.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/render/RenderContext.h"

namespace engine {
namespace {
// Treats the style as two bits, Bold 1 and Italic 2. Tags add to the base style and cannot remove
// from it: an Italic base with a bold run gives 3.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
    int s = static_cast<int>(base);
    if (bold) s |= 1;
    if (italic) s |= 2;
    return static_cast<FontStyle>(s);
}

// Length in bytes of the UTF-8 sequence starting at s[i].
size_t CharLen(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte decides: 0xD8 >> 5 is 6, so 2 bytes. A stray continuation byte counts as 1 and
    // a sequence cut off at the end is clamped, so a caller stepping by this always advances and
    // stays in range.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

// A stretch of one line from a single run, given by its index; it can hold many words, since
// Append joins neighbours of the same run.
struct Segment {
    size_t run;
    std::string text;
    float width = 0;
};

class Builder {
public:
    Builder(const std::vector<TextRun>& runs, const Font& font, int px, FontStyle base, float wrap)
        : runs_(runs), font_(font), px_(px), base_(base), wrap_(wrap) {}

    std::vector<std::vector<Segment>> lines;

    void Run() {
        // The first line must exist before any text, as the other methods use lines.back(). A
        // break at the very end leaves an empty last line: "a\n" gives two.
        lines.emplace_back();
        for (size_t r = 0; r < runs_.size(); ++r) {
            const std::string& t = runs_[r].text;
            size_t i = 0;
            while (i < t.size()) {
                if (t[i] == '\n' || t[i] == '\r') {
                    // "\r\n" is one break.
                    if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
                    ++i;
                    NewLine(false);
                    continue;
                }
                // A word with the spaces that follow it.
                size_t j = i;
                while (j < t.size() && t[j] != ' ' && t[j] != '\n' && t[j] != '\r') ++j;
                size_t k = j;
                while (k < t.size() && t[k] == ' ') ++k;
                Place(r, t.substr(i, j - i), t.substr(j, k - j));
                i = k;
            }
        }
    }

private:
    float Measure(size_t run, const std::string& s) const {
        return font_.Width(s, px_, Combine(base_, runs_[run].bold, runs_[run].italic));
    }
    // Width of the line if `s` were added to it. Measured over whole
    // segments, so kerning and rounding match what is drawn.
    float WidthWith(size_t run, const std::string& s) const {
        const auto& line = lines.back();
        // The last segment would grow, so its old width is exchanged for that of the joined text:
        // a line of 50 ending in a segment of 20 that becomes 34 gives 50 - 20 + 34 = 64.
        if (!line.empty() && line.back().run == run)
            return lineWidth_ - line.back().width + Measure(run, line.back().text + s);
        return lineWidth_ + Measure(run, s);
    }
    void Append(size_t run, const std::string& s) {
        // Must come before the text is added, because WidthWith reads the line as it stands. The
        // growth is credited to the last segment, so the segment widths add up to lineWidth_.
        float w = WidthWith(run, s);
        auto& line = lines.back();
        if (!line.empty() && line.back().run == run)
            line.back().text += s;
        else
            line.push_back({run, s, 0});
        line.back().width += w - lineWidth_;
        lineWidth_ = w;
    }
    void NewLine(bool wrapped) {
        if (wrapped) {
            // A wrapped line does not keep the spaces where it broke.
            auto& line = lines.back();
            // Goes back past segments made only of spaces and stops at other text. Widths are not
            // corrected here: lineWidth_ restarts at 0 and Build measures the trimmed text again.
            while (!line.empty()) {
                auto& txt = line.back().text;
                while (!txt.empty() && txt.back() == ' ') txt.pop_back();
                if (!txt.empty()) break;
                line.pop_back();
            }
        }
        lines.emplace_back();
        lineWidth_ = 0;
    }
    void Place(size_t run, const std::string& word, const std::string& spaces) {
        // A wrap width of 0 or less means no limit; only line breaks in the text then start new
        // lines.
        if (wrap_ <= 0) {
            Append(run, word + spaces);
            return;
        }
        // Tested without the spaces after the word, so those may pass the limit. With a wrap of
        // 100, a line of 60 and a word adding 45, the word moves to the next line.
        if (!lines.back().empty() && WidthWith(run, word) > wrap_) NewLine(true);
        if (lines.back().empty() && Measure(run, word) > wrap_) {
            // Too long for any line: break between letters.
            std::string part;
            for (size_t i = 0; i < word.size();) {
                size_t n = CharLen(word, i);
                std::string next = part + word.substr(i, n);
                // At 10 px a letter and a wrap of 25, "ab" is placed when "abc" would reach 30.
                // The test for an empty part gives each line at least one letter, even one wider
                // than the wrap; without it such a letter would be preceded by an empty line.
                if (!part.empty() && Measure(run, next) > wrap_) {
                    Append(run, part);
                    NewLine(true);
                    part = word.substr(i, n);
                } else {
                    part = std::move(next);
                }
                i += n;
            }
            // The remainder stays on the open line, where following words can join it.
            Append(run, part);
        } else {
            Append(run, word);
        }
        if (!spaces.empty()) Append(run, spaces);
    }

    const std::vector<TextRun>& runs_;
    const Font& font_;
    int px_;
    FontStyle base_;
    float wrap_;
    float lineWidth_ = 0;
};
}  // namespace

TextLayoutResult TextLayout::Build(const std::vector<TextRun>& runs, const Font& font, int px, FontStyle baseStyle,
                                   float wrapWidth, float lineSpacing) {
    TextLayoutResult out;
    // Set ahead of the empty check, so a text with no runs still reports its line height.
    out.lineHeight = font.LineHeight(px);
    out.lineStep = out.lineHeight * lineSpacing;
    if (runs.empty()) return out;
    Builder b(runs, font, px, baseStyle, wrapWidth);
    b.Run();
    for (auto& segs : b.lines) {
        LaidOutLine line;
        float x = 0;
        for (auto& s : segs) {
            if (s.text.empty()) continue;
            LaidOutPiece p;
            p.style = Combine(baseStyle, runs[s.run].bold, runs[s.run].italic);
            p.color = runs[s.run].color;
            p.width = font.Width(s.text, px, p.style);
            p.x = x;
            p.text = std::move(s.text);
            x += p.width;
            line.pieces.push_back(std::move(p));
        }
        line.width = x;
        out.width = std::max(out.width, x);
        out.lines.push_back(std::move(line));
    }
    size_t n = out.lines.size();
    // Steps separate the line tops and the last line adds its plain height: 3 lines of 20 with
    // spacing 1.5 give 20 + 2 * 30 = 80.
    out.height = n == 0 ? 0 : out.lineHeight + static_cast<float>(n - 1) * out.lineStep;
    return out;
}

void TextLayout::Draw(RenderContext& ctx, const TextLayoutResult& layout, const Font& font, int px, TextAnchor align,
                      Rect box, const Affine2D& toPass, float upp, float alpha) {
    if (layout.lines.empty()) return;
    // The anchor is read as a 3 by 3 grid, row by row from the top left: 5 gives column 2 and row
    // 1, right and middle.
    int a = static_cast<int>(align);
    int col = a % 3, row = a / 3;
    float blockH = layout.height * upp;
    // The upper edge of the text block. For a box from 0 to 100 and a block of 40 it is 100 for
    // the top row, 70 for the middle and 40 for the bottom.
    float top = row == 0 ? box.y + box.height : row == 1 ? box.y + box.height * 0.5f + blockH * 0.5f : box.y + blockH;
    // One font pixel to the right and one down; y is negated because pixels count downward and the
    // box upward.
    Vector2 axisX = toPass.ApplyVector({upp, 0});
    Vector2 axisY = toPass.ApplyVector({0, -upp});
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const LaidOutLine& line = layout.lines[i];
        float w = line.width * upp;
        // Each line is aligned by its own width. A centred line of 120 in a box of 100 starts at
        // -10 and overhangs both sides equally.
        float left = col == 0 ? box.x : col == 1 ? box.x + (box.width - w) * 0.5f : box.x + box.width - w;
        float lineTop = top - static_cast<float>(i) * layout.lineStep * upp;
        for (const LaidOutPiece& p : line.pieces) {
            Color c = p.color;
            c.a *= alpha;
            if (c.a <= 0) continue;
            Vector2 origin = toPass.Apply({left + p.x * upp, lineTop});
            ctx.DrawText(font, px, p.style, p.text, c, origin, axisX, axisY);
        }
    }
}

// The returned reference is to the cache's single result, which the next call with different
// inputs overwrites.
const TextLayoutResult& TextLayoutCache::Get(const std::string& text, Color baseColor, bool rich, const Font& font,
                                             int px, FontStyle style, float wrapWidth, float lineSpacing) {
    if (valid_ && text == text_ && baseColor == color_ && rich == rich_ && &font == font_ && px == px_ &&
        style == style_ && wrapWidth == wrap_ && lineSpacing == spacing_)
        return result_;
    // One line of one piece: no break, no tag, and nothing to wrap (no space
    // to wrap at, and wider than the box only as one unbreakable word is not).
    bool plain = !text.empty() && text.find_first_of(rich ? "\n\r<" : "\n\r") == std::string::npos;
    if (plain && wrapWidth > 0) plain = text.find(' ') == std::string::npos && font.Width(text, px, style) <= wrapWidth;
    if (plain) {
        // One line of one piece (a damage number): laid out into the storage
        // of the last layout, so a changing number allocates nothing.
        result_.lines.resize(1);
        LaidOutLine& line = result_.lines[0];
        line.pieces.resize(1);
        LaidOutPiece& p = line.pieces[0];
        p.text.assign(text);
        p.color = baseColor;
        p.style = style;
        p.x = 0;
        p.width = font.Width(p.text, px, p.style);
        line.width = p.width;
        result_.width = p.width;
        result_.lineHeight = font.LineHeight(px);
        result_.lineStep = result_.lineHeight * lineSpacing;
        // Has to equal what Build gives for one line, where the step is multiplied by 0.
        result_.height = result_.lineHeight;
    } else {
        result_ = TextLayout::Build(RichText::Parse(text, baseColor, rich), font, px, style, wrapWidth, lineSpacing);
    }
    // These are the inputs compared at the top; a new one must be added in both places, or a
    // change in it would return the old layout.
    text_ = text;
    color_ = baseColor;
    rich_ = rich;
    font_ = &font;
    px_ = px;
    style_ = style;
    wrap_ = wrapWidth;
    spacing_ = lineSpacing;
    valid_ = true;
    return result_;
}

}  // namespace engine
