/*
 * Checks how marked-up text becomes coloured and styled runs, and how those runs become measured
 * lines. Parse turns a string and a base colour into TextRun pieces, TextLayout::Build breaks them
 * into lines for a font, size, wrap width and line spacing, and TextLayoutCache must give the same
 * answer as those two together. Expected widths are measured with the same font and not written as
 * numbers, so the layout tests depend little on exact glyph sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
const Color W = Color::White();
const Color R{1, 0, 0, 1};
const Color Y{1, 1, 0, 1};

// The runs may be written in more pieces than Parse returns; the test joins neighbours of the same
// look first.
struct Case {
    const char* text;
    std::vector<TextRun> runs;
};
}  // namespace

TEST(UIRichText, ColourTagsSplitTheTextIntoRuns) {
    const Color gold{1, 0.8f, 0, 1};
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    const Color halfBlue{0, 0, 1, 0x80 / 255.0f};
    // A closing tag returns to the colour outside it, not to the base: in the third row yellow
    // ends and the next "r" is red again. Names and tags match in any case, and quotes around a
    // value are dropped.
    std::vector<Case> cases = {
        {"plain", {{"plain", W}}},
        {"a <color=#FF0000>red</color> b", {{"a ", W}, {"red", R}, {" b", W}}},
        {"<color=red>r<color=yellow>y</color>r</color>w", {{"r", R}, {"y", Y}, {"r", R}, {"w", W}}},
        {"<color=#FFCC00>x</color>", {{"x", gold}}},
        {"<color=#0000FF80>t</color>", {{"t", halfBlue}}},
        {"<color=\"red\">q</color>", {{"q", R}}},
        {"<COLOR=RED>u</COLOR>", {{"u", R}}},
        // An unclosed tag colours the rest.
        {"x <color=red>rest", {{"x ", W}, {"rest", R}}},
        // Not tags: kept as written.
        {"a < b > c", {{"a < b > c", W}}},
        {"<color=#GG0000>bad</color>", {{"<color=#GG0000>bad", W}, {"</color>", W}}},
        {"</color>stray", {{"</color>stray", W}}},
        {"<blink>x</blink>", {{"<blink>x</blink>", W}}},
        {"tail <", {{"tail <", W}}},
        // Size tags are taken and ignored.
        {"<size=20>big</size>", {{"big", W}}},
    };
    for (const auto& c : cases) {
        auto runs = RichText::Parse(c.text, W);
        // Runs of the same look merge, so compare the merged expectation.
        std::vector<TextRun> want;
        // In the #GG0000 row the opening tag is refused, so its closing tag closes nothing and
        // stays as text too. Both written runs are white and join into one. No row uses italic, so
        // colour and bold are enough to tell looks apart.
        for (const auto& r : c.runs) {
            if (!want.empty() && want.back().color == r.color && want.back().bold == r.bold)
                want.back().text += r.text;
            else
                want.push_back(r);
        }
        EXPECT_EQ(runs, want) << c.text;
    }
}

TEST(UIRichText, BoldAndItalicNestWithColours) {
    auto runs = RichText::Parse("<b>B <i>BI <color=red>BIR</color></i></b> n", W);
    // Asserted, not just expected, because the lines below index four runs.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], (TextRun{"B ", W, true, false}));
    EXPECT_EQ(runs[1], (TextRun{"BI ", W, true, true}));
    EXPECT_EQ(runs[2], (TextRun{"BIR", R, true, true}));
    // Closing all three tags brings back the base look, with the space after them kept.
    EXPECT_EQ(runs[3], (TextRun{" n", W, false, false}));
    EXPECT_EQ(RichText::Strip("<b>B <i>BI <color=red>BIR</color></i></b> n"), "B BI BIR n");
    // With rich text off, tags are plain characters.
    EXPECT_EQ(RichText::Parse("<b>x</b>", W, false), (std::vector<TextRun>{{"<b>x</b>", W}}));
}

// Parsing needs no engine and uses plain TEST. These tests place a label on a canvas and measure
// with fonts, so they run inside the fixture.
class UITextTest : public EngineFixture {};

TEST_F(UITextTest, PreferredWidthLeavesTagsOutAndWrappingBreaksAtSpaces) {
    auto* canvas = uitest::MakeCanvas();
    auto* go = uitest::MakeElement("Label", canvas, {}, {400, 100});
    auto* t = go->AddComponent<Text>();
    t->fontSize = 20;
    t->text = "Coins 1250";
    float plain = t->preferredWidth();
    EXPECT_GT(plain, 50);
    t->text = "Coins <color=#FFD700>1250</color>";
    // Same letters, same width: neither the tag's characters nor the split into two runs may add
    // to it.
    EXPECT_FLOAT_EQ(t->preferredWidth(), plain);
    t->fontSize = 40;
    // Doubling the font size need not double the width to the last pixel, so a tenth of the
    // smaller width is allowed.
    EXPECT_NEAR(t->preferredWidth(), 2 * plain, plain * 0.1f);

    // Two lines by a line feed; wrapping a long line at the box width.
    const Font& f = t->fontOrDefault();
    // A wrap width of 0 means no wrapping, so only the line feed can make the second line.
    auto twoLines = TextLayout::Build(RichText::Parse("one\ntwo", W), f, 20, FontStyle::Normal, 0, 1);
    ASSERT_EQ(twoLines.lines.size(), 2u);
    // As wide as the longer of the two wanted lines, plus 1 against rounding. The assertion after
    // it makes sure a third word does not fit.
    float box = std::max(f.Width("alpha beta", 20), f.Width("gamma delta", 20)) + 1;
    ASSERT_LT(box, f.Width("alpha beta gamma", 20));
    auto wrapped = TextLayout::Build(RichText::Parse("alpha beta gamma delta", W), f, 20, FontStyle::Normal, box, 1);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    // The space at which the line breaks belongs to neither line.
    EXPECT_EQ(wrapped.lines[0].pieces[0].text, "alpha beta");
    EXPECT_EQ(wrapped.lines[1].pieces[0].text, "gamma delta");
    // A word longer than the box breaks between letters.
    auto broken =
        TextLayout::Build(RichText::Parse("abcdefghij", W), f, 20, FontStyle::Normal, f.Width("abcd", 20) + 1, 1);
    // Ten letters in a box of about four give "abcd", "efgh" and "ij".
    ASSERT_EQ(broken.lines.size(), 3u);
    EXPECT_EQ(broken.lines[0].pieces[0].text, "abcd");
    EXPECT_EQ(broken.lines[2].pieces[0].text, "ij");
    // Line spacing stretches the block: first line plus one spaced step.
    auto spaced = TextLayout::Build(RichText::Parse("one\ntwo", W), f, 20, FontStyle::Normal, 0, 1.5f);
    // With spacing 1.5 the first line counts once and the step to the second 1.5 times: 1 + 1.5 =
    // 2.5 line heights.
    EXPECT_FLOAT_EQ(spaced.height, spaced.lineHeight * 2.5f);
}

TEST_F(UITextTest, PersianArrivesShapedAndIsKeptInTheGivenOrder) {
    // Already shaped, in visual order: laid out left to right, unchanged.
    const std::string shaped = "\uFE8E\uFBFF\uFEE7\uFEA9 \uFEE1\uFE8E\uFEE0\uFEB3";
    auto layout = TextLayout::Build(RichText::Parse(shaped, W), *Font::Get("DejaVuSans"), 24, FontStyle::Normal, 0, 1);
    // The text contains a space but the wrap width is 0, so it must stay whole.
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].pieces[0].text, shaped);
    EXPECT_GT(layout.width, 40);
    EXPECT_TRUE(Font::Get("DejaVuSans")->available());
}

// The cache lays a plain one-line text out by itself; whatever it takes that
// way must come out as the full layout does, and what it may not take (tags,
// breaks, a wrap that bites) must still be laid out in full.
TEST_F(UITextTest, CachedLayoutMatchesTheFullLayout) {
    auto* canvas = uitest::MakeCanvas();
    auto* go = uitest::MakeElement("Label", canvas, {}, {400, 100});
    const Font& f = go->AddComponent<Text>()->fontOrDefault();
    // Room for about four letters: "99" fits, while "abcdefghij" must break inside the word and
    // "ab cd ef" at a space.
    const float narrow = f.Width("abcd", 20) + 1;
    struct Row {
        const char* text;
        bool rich;
        float wrap;
    };
    // Plain lines alternate with tags, a line feed and wraps, all on one cache. The final "x"
    // shows that nothing from a wrapped text stays behind when a short one follows.
    const Row rows[] = {
        {"1250", true, 0},
        {"  12 ", true, 0},
        {"a<b", false, 0},
        {"<b>7</b>", true, 0},
        {"one\ntwo", true, 0},
        {"99", true, narrow},
        {"abcdefghij", true, narrow},
        {"ab cd ef", true, narrow},
        {"x", true, 0},
    };
    TextLayoutCache cache;
    for (const Row& r : rows) {
        // Yellow, bold and 1.5 are all unlike the usual values, so a short way that forgot to pass
        // one on would differ here.
        const auto want = TextLayout::Build(RichText::Parse(r.text, Y, r.rich), f, 20, FontStyle::Bold, r.wrap, 1.5f);
        // Held by reference into the cache, so it is compared in full before the next row calls
        // Get again.
        const auto& got = cache.Get(r.text, Y, r.rich, f, 20, FontStyle::Bold, r.wrap, 1.5f);
        // The loops below run to want's counts and index got with them, so unequal counts have to
        // stop the test first.
        ASSERT_EQ(got.lines.size(), want.lines.size()) << r.text;
        EXPECT_FLOAT_EQ(got.width, want.width) << r.text;
        EXPECT_FLOAT_EQ(got.height, want.height) << r.text;
        EXPECT_FLOAT_EQ(got.lineStep, want.lineStep) << r.text;
        for (size_t i = 0; i < want.lines.size(); ++i) {
            ASSERT_EQ(got.lines[i].pieces.size(), want.lines[i].pieces.size()) << r.text;
            EXPECT_FLOAT_EQ(got.lines[i].width, want.lines[i].width) << r.text;
            for (size_t k = 0; k < want.lines[i].pieces.size(); ++k) {
                const LaidOutPiece& a = got.lines[i].pieces[k];
                const LaidOutPiece& b = want.lines[i].pieces[k];
                EXPECT_EQ(a.text, b.text) << r.text;
                EXPECT_EQ(a.color, b.color) << r.text;
                EXPECT_EQ(a.style, b.style) << r.text;
                EXPECT_FLOAT_EQ(a.x, b.x) << r.text;
                EXPECT_FLOAT_EQ(a.width, b.width) << r.text;
            }
        }
    }
}
