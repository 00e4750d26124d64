#pragma once
// Persian shaping for text renderers that neither join Arabic-script letters
// nor lay out right to left: every letter becomes its contextual presentation
// form (isolated, final, initial or medial) and each line is put into visual
// (left-to-right) order. Runs of other characters (Latin words, spaces,
// punctuation) and numbers, Persian digits included, keep their own order;
// the runs themselves are reversed, so the line reads right to left.
// There are no lam-alef ligatures: lam and alef keep their joined forms.
#include <string>
#include <string_view>

class Fa {
public:
    // Shapes every line; lines end at "\n", "\r" or "\r\n" and come back joined
    // by "\n" (a final line break is dropped). UTF-8 in and out; malformed
    // UTF-8 becomes U+FFFD.
    static std::string faConvert(std::string_view input);
    static std::u32string faConvert(std::u32string_view input);

    // Shapes one line (no line breaks expected).
    static std::string faConvertLine(std::string_view input);
    static std::u32string faConvertLine(std::u32string_view input);

    // Arabic block (U+0600..U+06FF) or the Arabic Presentation Forms
    // (U+FB50..U+FDFF and U+FE70..U+FEFF).
    static bool isFarsi(char32_t ch);

    // The form of `curr` between `prev` and `next` (0 where there is none);
    // characters that are not letters of the table come back unchanged.
    static char32_t convertChar(char32_t prev, char32_t curr, char32_t next);
};
