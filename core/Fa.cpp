#include "core/Fa.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

// One letter: its Arabic-block code point and its presentation forms.
// Right-joining letters have no initial or medial form.
struct Letter {
    char32_t arabic;
    char32_t isolated;
    char32_t final;
    char32_t initial;  // 0 for right-joining letters
    char32_t medial;   // 0 for right-joining letters
    bool persian;      // of the Persian alphabet (with alef madda): isolated stays the key itself
};

constexpr Letter kLetters[] = {
    // Persian alphabet, with alef with madda above
    {0x0627, 0xFE8D, 0xFE8E, 0, 0, true},            // alef
    {0x0622, 0xFE81, 0xFE82, 0, 0, true},            // alef with madda above
    {0x0628, 0xFE8F, 0xFE90, 0xFE91, 0xFE92, true},  // beh
    {0x067E, 0xFB56, 0xFB57, 0xFB58, 0xFB59, true},  // peh
    {0x062A, 0xFE95, 0xFE96, 0xFE97, 0xFE98, true},  // teh
    {0x062B, 0xFE99, 0xFE9A, 0xFE9B, 0xFE9C, true},  // theh
    {0x062C, 0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0, true},  // jeem
    {0x0686, 0xFB7A, 0xFB7B, 0xFB7C, 0xFB7D, true},  // tcheh
    {0x062D, 0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4, true},  // hah
    {0x062E, 0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8, true},  // khah
    {0x062F, 0xFEA9, 0xFEAA, 0, 0, true},            // dal
    {0x0630, 0xFEAB, 0xFEAC, 0, 0, true},            // thal
    {0x0631, 0xFEAD, 0xFEAE, 0, 0, true},            // reh
    {0x0632, 0xFEAF, 0xFEB0, 0, 0, true},            // zain
    {0x0698, 0xFB8A, 0xFB8B, 0, 0, true},            // jeh
    {0x0633, 0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4, true},  // seen
    {0x0634, 0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8, true},  // sheen
    {0x0635, 0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC, true},  // sad
    {0x0636, 0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0, true},  // dad
    {0x0637, 0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4, true},  // tah
    {0x0638, 0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8, true},  // zah
    {0x0639, 0xFEC9, 0xFECA, 0xFECB, 0xFECC, true},  // ain
    {0x063A, 0xFECD, 0xFECE, 0xFECF, 0xFED0, true},  // ghain
    {0x0641, 0xFED1, 0xFED2, 0xFED3, 0xFED4, true},  // feh
    {0x0642, 0xFED5, 0xFED6, 0xFED7, 0xFED8, true},  // qaf
    {0x06A9, 0xFB8E, 0xFB8F, 0xFB90, 0xFB91, true},  // keheh
    {0x06AF, 0xFB92, 0xFB93, 0xFB94, 0xFB95, true},  // gaf
    {0x0644, 0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0, true},  // lam
    {0x0645, 0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4, true},  // meem
    {0x0646, 0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8, true},  // noon
    {0x0648, 0xFEED, 0xFEEE, 0, 0, true},            // waw
    {0x0647, 0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC, true},  // heh
    {0x06CC, 0xFBFC, 0xFBFD, 0xFBFE, 0xFBFF, true},  // Farsi yeh
    // Further Arabic letters met in Persian text
    {0x064A, 0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4, false},  // yeh
    {0x0629, 0xFE93, 0xFE94, 0, 0, false},            // teh marbuta
    {0x0649, 0xFEEF, 0xFEF0, 0, 0, false},            // alef maksura
    {0x0624, 0xFE85, 0xFE86, 0, 0, false},            // waw with hamza above
    {0x0623, 0xFE83, 0xFE84, 0, 0, false},            // alef with hamza above
    {0x0625, 0xFE87, 0xFE88, 0, 0, false},            // alef with hamza below
    {0x0643, 0xFED9, 0xFEDA, 0xFEDB, 0xFEDC, false},  // kaf
    {0x0626, 0xFE89, 0xFE8A, 0xFE8B, 0xFE8C, false},  // yeh with hamza above
};
static_assert(std::size(kLetters) == 41);

struct Forms {
    std::array<char32_t, 4> form;  // isolated, final, initial, medial
    bool joinsNext;                // joins the letter after it (in reading order)
    bool joinsPrevious;            // joins the letter before it
};

const std::unordered_map<char32_t, Forms>& Table() {
    static const std::unordered_map<char32_t, Forms> table = [] {
        std::unordered_map<char32_t, Forms> t;
        for (const Letter& l : kLetters) {
            const bool dual = l.initial != 0;
            const char32_t initial = dual ? l.initial : l.isolated;
            const char32_t medial = dual ? l.medial : l.final;
            t[l.arabic] = {{l.persian ? l.arabic : l.isolated, l.final, initial, medial}, dual, true};
            t[l.isolated] = {{l.isolated, l.final, initial, medial}, dual, true};
        }
        return t;
    }();
    return table;
}

// Numbers read left to right inside a right-to-left line.
bool IsNumberChar(char32_t c) {
    return (c >= 0x0660 && c <= 0x0669) ||  // Arabic-Indic digits
           (c >= 0x06F0 && c <= 0x06F9) ||  // Persian digits
           c == 0x066B || c == 0x066C;      // Arabic decimal and thousands separators
}

constexpr char32_t kReplacement = 0xFFFD;

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        int len;
        char32_t cp;
        char32_t min;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, cp = b & 0x07, min = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool ok = i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const unsigned char c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (char32_t c : s) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace

bool Fa::isFarsi(char32_t ch) {
    return (ch >= 0x0600 && ch <= 0x06FF) || (ch >= 0xFB50 && ch <= 0xFDFF) || (ch >= 0xFE70 && ch <= 0xFEFF);
}

char32_t Fa::convertChar(char32_t prev, char32_t curr, char32_t next) {
    const auto& table = Table();
    auto it = table.find(curr);
    if (it == table.end()) return curr;
    int index = 0;
    if (auto p = table.find(prev); p != table.end() && p->second.joinsNext) index += 1;
    if (auto n = table.find(next); n != table.end() && n->second.joinsPrevious) index += 2;
    return it->second.form[index];
}

std::u32string Fa::faConvertLine(std::u32string_view input) {
    // Built backwards: each Persian character goes in front of what came
    // before it, each run of other characters keeps its order. Blanks at the
    // edge of a run that touch a Persian letter belong to the right-to-left
    // text, so "word 12" shows the blank between the number and the word;
    // in a line with Persian, brackets at a run's edge do too, and are
    // mirrored there, so "(word)" and "(12 word)" keep their text inside.
    std::u32string output;
    std::u32string pending;
    output.reserve(input.size());
    auto isBlank = [](char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0; };
    auto mirror = [](char32_t c) -> char32_t {
        switch (c) {
            case U'(': return U')';
            case U')': return U'(';
            case U'[': return U']';
            case U']': return U'[';
            case U'{': return U'}';
            case U'}': return U'{';
            case U'<': return U'>';
            case U'>': return U'<';
            case 0x00AB: return 0x00BB;
            case 0x00BB: return 0x00AB;
            default: return 0;
        }
    };
    // A line with Persian in it reads right to left, its ends included.
    const bool rtlLine =
        std::any_of(input.begin(), input.end(), [](char32_t c) { return isFarsi(c) && !IsNumberChar(c); });
    auto flush = [&](bool persianFollows) {
        const bool rtlBefore = !output.empty(), rtlAfter = persianFollows;
        auto edge = [&](char32_t c, bool rtlSide) { return (isBlank(c) && rtlSide) || (mirror(c) && rtlLine); };
        size_t lead = 0, trail = 0;
        while (lead < pending.size() && edge(pending[lead], rtlBefore)) ++lead;
        while (trail < pending.size() - lead && edge(pending[pending.size() - 1 - trail], rtlAfter)) ++trail;
        auto rtl = [&](char32_t c) { output.push_back(mirror(c) ? mirror(c) : c); };
        for (size_t k = 0; k < lead; ++k) rtl(pending[k]);
        output.append(pending.rbegin() + static_cast<std::ptrdiff_t>(trail),
                      pending.rend() - static_cast<std::ptrdiff_t>(lead));
        for (size_t k = pending.size() - trail; k < pending.size(); ++k) rtl(pending[k]);
        pending.clear();
    };
    for (size_t i = 0; i < input.size(); ++i) {
        const char32_t c = input[i];
        if (isFarsi(c) && !IsNumberChar(c)) {
            const char32_t prev = i > 0 ? input[i - 1] : 0;
            const char32_t next = i + 1 < input.size() ? input[i + 1] : 0;
            if (!pending.empty()) flush(true);
            output.push_back(convertChar(prev, c, next));
        } else {
            pending.push_back(c);
        }
    }
    if (!pending.empty()) flush(false);
    std::reverse(output.begin(), output.end());
    return output;
}

std::u32string Fa::faConvert(std::u32string_view input) {
    std::u32string out;
    size_t start = 0;
    bool first = true;
    while (start < input.size()) {
        size_t end = start;
        while (end < input.size() && input[end] != U'\n' && input[end] != U'\r') ++end;
        if (!first) out.push_back(U'\n');
        first = false;
        out += faConvertLine(input.substr(start, end - start));
        if (end < input.size() && input[end] == U'\r' && end + 1 < input.size() && input[end + 1] == U'\n')
            start = end + 2;
        else
            start = end + 1;
    }
    return out;
}

std::string Fa::faConvertLine(std::string_view input) { return EncodeUtf8(faConvertLine(DecodeUtf8(input))); }

std::string Fa::faConvert(std::string_view input) { return EncodeUtf8(faConvert(DecodeUtf8(input))); }
