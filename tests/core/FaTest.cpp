/*
 * Checks the conversion of Persian and Arabic text into the form a plain left-to-right renderer
 * can draw. convertChar picks one letter's presentation form from its two neighbours,
 * faConvertLine shapes a line and puts it in visual order, and faConvert does this line by line
 * for a text with breaks. The tests follow the same order, from single letters to lines to whole
 * texts, and end with the UTF-8 interface and the range test isFarsi.
 */
#include "core/Fa.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Shows each code point as hex, so a failure names the exact forms instead of printing glyphs that
// look alike or that a terminal reorders. A 32-bit value needs at most eight digits, a blank and
// the terminator, which fits in 16 bytes.
std::string Hex(const std::u32string& s) {
    std::string out;
    char buf[16];
    for (char32_t c : s) {
        std::snprintf(buf, sizeof buf, "%04X ", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

// Unicode presentation forms of every letter of the table (0 = the letter
// has no initial or medial form: it joins only the letter before it).
struct LetterForms {
    char32_t arabic, isolated, final, initial, medial;
    // Decides the result for a base letter with no neighbours: beh (true) stays 0628, while yeh
    // (false) turns from 064A into its isolated form FEF1.
    bool persian;  // Persian alphabet letters stay themselves when isolated
};
const LetterForms kLetters[] = {
    {0x0627, 0xFE8D, 0xFE8E, 0x0000, 0x0000, true},   // alef
    {0x0622, 0xFE81, 0xFE82, 0x0000, 0x0000, true},   // alef with madda above
    {0x0628, 0xFE8F, 0xFE90, 0xFE91, 0xFE92, true},   // beh
    {0x067E, 0xFB56, 0xFB57, 0xFB58, 0xFB59, true},   // peh
    {0x062A, 0xFE95, 0xFE96, 0xFE97, 0xFE98, true},   // teh
    {0x062B, 0xFE99, 0xFE9A, 0xFE9B, 0xFE9C, true},   // theh
    {0x062C, 0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0, true},   // jeem
    {0x0686, 0xFB7A, 0xFB7B, 0xFB7C, 0xFB7D, true},   // tcheh
    {0x062D, 0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4, true},   // hah
    {0x062E, 0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8, true},   // khah
    {0x062F, 0xFEA9, 0xFEAA, 0x0000, 0x0000, true},   // dal
    {0x0630, 0xFEAB, 0xFEAC, 0x0000, 0x0000, true},   // thal
    {0x0631, 0xFEAD, 0xFEAE, 0x0000, 0x0000, true},   // reh
    {0x0632, 0xFEAF, 0xFEB0, 0x0000, 0x0000, true},   // zain
    {0x0698, 0xFB8A, 0xFB8B, 0x0000, 0x0000, true},   // jeh
    {0x0633, 0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4, true},   // seen
    {0x0634, 0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8, true},   // sheen
    {0x0635, 0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC, true},   // sad
    {0x0636, 0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0, true},   // dad
    {0x0637, 0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4, true},   // tah
    {0x0638, 0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8, true},   // zah
    {0x0639, 0xFEC9, 0xFECA, 0xFECB, 0xFECC, true},   // ain
    {0x063A, 0xFECD, 0xFECE, 0xFECF, 0xFED0, true},   // ghain
    {0x0641, 0xFED1, 0xFED2, 0xFED3, 0xFED4, true},   // feh
    {0x0642, 0xFED5, 0xFED6, 0xFED7, 0xFED8, true},   // qaf
    {0x06A9, 0xFB8E, 0xFB8F, 0xFB90, 0xFB91, true},   // keheh
    {0x06AF, 0xFB92, 0xFB93, 0xFB94, 0xFB95, true},   // gaf
    {0x0644, 0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0, true},   // lam
    {0x0645, 0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4, true},   // meem
    {0x0646, 0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8, true},   // noon
    {0x0648, 0xFEED, 0xFEEE, 0x0000, 0x0000, true},   // waw
    {0x0647, 0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC, true},   // heh
    {0x06CC, 0xFBFC, 0xFBFD, 0xFBFE, 0xFBFF, true},   // farsi yeh
    {0x064A, 0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4, false},  // yeh
    {0x0629, 0xFE93, 0xFE94, 0x0000, 0x0000, false},  // teh marbuta
    {0x0649, 0xFEEF, 0xFEF0, 0x0000, 0x0000, false},  // alef maksura
    {0x0624, 0xFE85, 0xFE86, 0x0000, 0x0000, false},  // waw with hamza above
    {0x0623, 0xFE83, 0xFE84, 0x0000, 0x0000, false},  // alef with hamza above
    {0x0625, 0xFE87, 0xFE88, 0x0000, 0x0000, false},  // alef with hamza below
    {0x0643, 0xFED9, 0xFEDA, 0xFEDB, 0xFEDC, false},  // kaf
    {0x0626, 0xFE89, 0xFE8A, 0xFE8B, 0xFE8C, false},  // yeh with hamza above
};

constexpr char32_t kBeh = 0x0628;  // joins on both sides

TEST(FaTest, EveryLetterTakesItsFormFromItsNeighbours) {
    ASSERT_EQ(std::size(kLetters), 41u);
    for (const auto& l : kLetters) {
        // Letters without an initial form never connect to the letter after them, so a following
        // beh cannot change how they join. They fall back to the isolated form at the start and to
        // the final form in the middle: dal between two behs is FEAA.
        const bool dual = l.initial != 0;
        // The fallback is the presentation form even for Persian letters: dal before beh gives
        // FEA9, though dal on its own stays 062F.
        const char32_t initial = dual ? l.initial : l.isolated;
        const char32_t medial = dual ? l.medial : l.final;
        // Text may arrive as base letters or already as isolated presentation forms. Both must
        // give the same joined shapes, and only the result without neighbours may differ.
        for (char32_t key : {l.arabic, l.isolated}) {
            SCOPED_TRACE(Hex(std::u32string(1, key)));
            // The base code survives only if it was the input and the letter is a Persian one;
            // FE8F as input stays FE8F.
            const char32_t isolated = key == l.arabic && l.persian ? l.arabic : l.isolated;
            EXPECT_EQ(Fa::convertChar(0, key, 0), isolated);
            EXPECT_EQ(Fa::convertChar(kBeh, key, 0), l.final);
            EXPECT_EQ(Fa::convertChar(0, key, kBeh), initial);
            EXPECT_EQ(Fa::convertChar(kBeh, key, kBeh), medial);
            // What the letter lets its neighbours do.
            EXPECT_EQ(Fa::convertChar(key, kBeh, 0), dual ? 0xFE90u : 0x0628u);
            // Holds for the whole table, since even the one-sided letters join the letter before
            // them and so give beh its initial form.
            EXPECT_EQ(Fa::convertChar(0, kBeh, key), 0xFE91u);
            EXPECT_TRUE(Fa::isFarsi(key));
        }
    }
}

TEST(FaTest, OtherCharactersPassThroughConvertChar) {
    // Placed between two behs, the surroundings that give a joining letter its medial form, so a
    // character wrongly treated as a letter would be looked up here.
    for (char32_t c : {U'a', U'1', U' ', char32_t{0x06F1}, char32_t{0x060C}, char32_t{0x064E}, char32_t{0x200C}})
        EXPECT_EQ(Fa::convertChar(kBeh, c, kBeh), c) << Hex(std::u32string(1, c));
    // Non-letters do not join: beh next to a digit or a vowel mark stands alone.
    EXPECT_EQ(Fa::convertChar(0x06F1, kBeh, 0x064E), kBeh);
}

struct LineCase {
    const char* name;
    // Input is in reading order. Expected text is in drawing order, with the leftmost character
    // first.
    std::u32string input;
    std::u32string expected;
};

TEST(FaTest, LinesComeBackShapedInVisualOrder) {
    // Salam shows both steps. Seen starts the word (FEB3), lam is in the middle (FEE0), alef ends
    // the joined part (FE8E), and meem stands alone (0645) because alef does not join forward; the
    // four are then written last to first. Numbers and Latin words move as blocks and keep their
    // inner order. Brackets still open on the left although their contents are reordered. A line
    // with no Persian in it is returned as it came.
    const std::vector<LineCase> cases = {
        {"lone beh", U"\u0628", U"\u0628"},
        {"lone beh as presentation form", U"\uFE8F", U"\uFE8F"},
        {"three joined: final medial initial", U"\u0628\u0628\u0628", U"\uFE90\uFE92\uFE91"},
        {"beh then dal: dal takes its final form", U"\u0628\u062F", U"\uFEAA\uFE91"},
        {"after dal nothing joins backwards", U"\u062F\u0628", U"\u0628\uFEA9"},
        {"after dal a letter can still start a word", U"\u062F\u0628\u0628", U"\uFE90\uFE91\uFEA9"},
        {"salam", U"\u0633\u0644\u0627\u0645", U"\u0645\uFE8E\uFEE0\uFEB3"},
        {"lam alef: no ligature", U"\u0644\u0627", U"\uFE8E\uFEDF"},
        {"gaf and Farsi yeh use Forms-A", U"\u06AF\u06CC", U"\uFBFD\uFB94"},
        {"Forms-A letter as input is shaped", U"\uFB56\u0627", U"\uFE8E\uFB58"},
        {"Forms-A letter as input is ordered", U"a\uFB56b", U"b\uFB56a"},
        {"teh marbuta alone is its isolated form", U"\u0629", U"\uFE93"},
        {"kaf alone is its isolated form", U"\u0643", U"\uFED9"},
        {"two words", U"\u0628\u062F \u0628\u0628", U"\uFE90\uFE91 \uFEAA\uFE91"},
        {"Persian digits keep their order", U"\u06F1\u06F2", U"\u06F1\u06F2"},
        {"Persian number after a word: the blank stays between", U"\u0628 \u06F1\u06F2", U"\u06F1\u06F2 \u0628"},
        {"Persian number between words", U"\u0628 \u06F1\u06F2\u06F3 \u0628", U"\u0628 \u06F1\u06F2\u06F3 \u0628"},
        {"Arabic-Indic number with separator", U"\u0628 \u0661\u066C\u0662\u0663\u0664",
         U"\u0661\u066C\u0662\u0663\u0664 \u0628"},
        {"ASCII number after a word", U"\u0628 12", U"12 \u0628"},
        {"Latin word then Persian word", U"abc \u0633\u0644\u0627\u0645", U"\u0645\uFE8E\uFEE0\uFEB3 abc"},
        {"Latin word between Persian words", U"\u0628 abc \u0628", U"\u0628 abc \u0628"},
        {"no Persian: unchanged", U"Hello, World 123!", U"Hello, World 123!"},
        {"no Persian: brackets unchanged", U"(abc) def", U"(abc) def"},
        {"a Persian word in brackets", U"(\u0628)", U"(\u0628)"},
        {"percent sign in brackets after a word", U"\u0628 (\u066A)", U"(\u066A) \u0628"},
        {"a number and a word in brackets", U"(\u06F1\u06F2 \u0628)", U"(\u0628 \u06F1\u06F2)"},
        {"a Latin word in brackets after a Persian one", U"\u0628 (abc)", U"(abc) \u0628"},
        {"empty", U"", U""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(Fa::faConvertLine(c.input)), Hex(c.expected));
    }
}

TEST(FaTest, LineBreaksAreSplitAndJoinedWithLineFeed) {
    // CR LF counts as one break, and every break comes out as a single LF. Lines keep their order
    // from top to bottom and are shaped apart: in the first row the two behs before the break join
    // as FE90 FE91, and the one after it stays 0628. A break at the very end adds no empty line,
    // but an empty line between others is kept.
    const std::vector<LineCase> cases = {
        {"CR LF", U"\u0628\u0628\r\n\u0628", U"\uFE90\uFE91\n\u0628"},
        {"CR alone", U"\u0628\r\u0628", U"\u0628\n\u0628"},
        {"LF alone", U"ab\n\u0628", U"ab\n\u0628"},
        {"final break dropped", U"\u0628\n", U"\u0628"},
        {"empty line kept", U"a\n\nb", U"a\n\nb"},
        {"LF CR is two breaks", U"a\n\rb", U"a\n\nb"},
        // shaping never joins across a line break
        {"no join across lines", U"\u0628\n\u0628", U"\u0628\n\u0628"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(Fa::faConvert(c.input)), Hex(c.expected));
    }
}

// Covers the overloads for byte strings. The literals around \xFF are split because a hex escape
// takes in every hex digit after it, and b is one.
TEST(FaTest, Utf8InterfaceMatchesCodePoints) {
    // "salam" in UTF-8 and the shaped result in UTF-8.
    EXPECT_EQ(Fa::faConvert("\u0633\u0644\u0627\u0645 1"), "1 \u0645\uFE8E\uFEE0\uFEB3");
    EXPECT_EQ(Fa::faConvertLine("abc"), "abc");
    // Malformed bytes become U+FFFD instead of breaking the text.
    EXPECT_EQ(Fa::faConvert("a\xFF"
                            "b"),
              "a\uFFFD"
              "b");
    // D8 opens a two-byte sequence, so decoding has to cope with the text ending before the second
    // byte.
    EXPECT_EQ(Fa::faConvert("\xD8"), "\uFFFD");
}

// Tests the inclusive edges of 0600 to 06FF, FB50 to FDFF and FE70 to FEFF, then numbers that lie
// just outside a block.
TEST(FaTest, IsFarsiCoversArabicAndBothPresentationBlocks) {
    EXPECT_TRUE(Fa::isFarsi(0x0600));
    EXPECT_TRUE(Fa::isFarsi(0x06FF));
    EXPECT_TRUE(Fa::isFarsi(0xFB50));
    EXPECT_TRUE(Fa::isFarsi(0xFDFF));
    EXPECT_TRUE(Fa::isFarsi(0xFE70));
    EXPECT_TRUE(Fa::isFarsi(0xFEFF));
    EXPECT_FALSE(Fa::isFarsi(0x05FF));
    EXPECT_FALSE(Fa::isFarsi(0x0700));
    EXPECT_FALSE(Fa::isFarsi(0xFE6F));
    EXPECT_FALSE(Fa::isFarsi(U'a'));
}

}  // namespace
