/*
 * Parses strict JSON text into an ordered document by recursive descent. Parse builds a Reader
 * over the text; Document handles the outer frame, and Value picks a method from the first
 * character, with Object and Array calling Value again for what they hold. All of them share one
 * cursor, which a successful method leaves just past what it read. A failure records its message
 * once and travels up as false, so nothing more is read and the partial document is dropped.
 */
#include "engine/core/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Encodes one code point in one to four bytes, with six bits in each byte after the first. U+20AC
// takes the three-byte branch and becomes E2 82 AC. Escape has ruled out lone surrogates and forms
// nothing above U+10FFFF.
void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Serves for one document only, since cursor, depth and error are not reset. It keeps pointers
// into the text, which must outlive it.
class Reader {
public:
    Reader(std::string_view text, int maxDepth)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    bool Document(Json& out) {
        // No JSON value begins with the byte EF, so it must open a complete UTF-8 byte-order mark,
        // which is skipped.
        if (end_ - p_ >= 1 && static_cast<unsigned char>(*p_) == 0xEF) {
            if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
                return Fail("a broken byte-order mark");
            p_ += 3;
        }
        SkipSpace();
        if (!Value(out)) return false;
        SkipSpace();
        // Only white space may follow the value: "1 2" is refused at the 2.
        return p_ == end_ || Fail("text after the document");
    }

    std::string error() const { return error_; }

private:
    bool Fail(const char* what) {
        // The first message wins, and the position is the cursor's at that moment. Bytes of a
        // byte-order mark count towards it.
        if (error_.empty()) error_ = std::string(what) + " at byte " + std::to_string(p_ - begin_);
        return false;
    }

    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Word(const char* word, size_t n) {
        // Checks the length before comparing. Letters that follow are left for the caller: in
        // "truex" the word passes and the x is refused as unexpected text.
        if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return Fail("an unknown word");
        p_ += n;
        return true;
    }

    // Expects white space to be skipped already. The literal cases fill in the result before the
    // word is checked, which does no harm because a false return discards the document.
    bool Value(Json& out) {
        if (p_ >= end_) return Fail("the text ends where a value was expected");
        switch (*p_) {
            case '{': return Object(out);
            case '[': return Array(out);
            case '"': {
                std::string s;
                if (!String(s)) return false;
                out = std::move(s);
                return true;
            }
            case 't': out = true; return Word("true", 4);
            case 'f': out = false; return Word("false", 5);
            case 'n': out = nullptr; return Word("null", 4);
            default:
                if (*p_ == '-' || IsDigit(*p_)) return Number(out);
                return Fail("an unexpected character");
        }
    }

    bool Open() {
        ++p_;
        // Counts a level on entry, and Object and Array take it back at their closing bracket.
        // With a limit of 1, "[]" passes and "[[]]" fails. Failure paths leave the count as it is,
        // because parsing ends there.
        return ++depth_ <= maxDepth_ || Fail("nesting deeper than allowed");
    }

    bool Object(Json& out) {
        if (!Open()) return false;
        out = Json::object();
        // The ordered map is a vector of pairs underneath. Appending to that vector directly
        // avoids the map's own search for an equal key on each insertion, so duplicates must be
        // found here.
        auto& entries = static_cast<Json::object_t::Container&>(out.get_ref<Json::object_t&>());
        std::unordered_map<std::string, size_t> index;  // made once the object is large
        // Up to 16 entries are searched one by one, which needs no extra memory. The next key
        // builds the index from the entries so far, and later keys keep it up to date.
        constexpr size_t kScanned = 16;
        SkipSpace();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            --depth_;
            return true;
        }
        std::string key;
        while (true) {
            SkipSpace();
            if (p_ >= end_ || *p_ != '"') return Fail("a key was expected");
            if (!String(key)) return false;
            SkipSpace();
            if (p_ >= end_ || *p_ != ':') return Fail("':' was expected");
            ++p_;
            SkipSpace();
            // A repeated key keeps its first place and takes the last value.
            Json* slot = nullptr;
            if (entries.size() < kScanned) {
                for (auto& e : entries)
                    if (e.first == key) slot = &e.second;
            } else {
                if (index.empty())
                    for (size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].first, i);
                if (auto it = index.find(key); it != index.end())
                    slot = &entries[it->second].second;
                else
                    index.emplace(key, entries.size());
            }
            // {"a":1,"b":2,"a":3} gives a = 3 followed by b = 2. The old value is cleared before
            // the new one is read.
            if (slot) {
                *slot = Json();
            } else {
                // The index has made its own copy of the key by now, so the key can be moved;
                // String clears it before it is used again.
                entries.emplace_back(std::move(key), Json());
                slot = &entries.back().second;
            }
            // Parsed straight into its place. The slot pointer stays valid because nested values
            // fill their own containers and this one does not grow until the next key.
            if (!Value(*slot)) return false;
            SkipSpace();
            if (p_ < end_ && *p_ == ',') {
                ++p_;
                // A quote must follow the comma, so a trailing comma as in {"a":1,} fails with "a
                // key was expected".
                continue;
            }
            if (p_ < end_ && *p_ == '}') {
                ++p_;
                --depth_;
                return true;
            }
            return Fail("',' or '}' was expected");
        }
    }

    bool Array(Json& out) {
        if (!Open()) return false;
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        SkipSpace();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            --depth_;
            return true;
        }
        while (true) {
            SkipSpace();
            // Adds a null first and parses into it, which saves moving a finished value. After a
            // trailing comma, Value meets the bracket and refuses it.
            items.emplace_back();
            if (!Value(items.back())) return false;
            SkipSpace();
            if (p_ < end_ && *p_ == ',') {
                ++p_;
                continue;
            }
            if (p_ < end_ && *p_ == ']') {
                ++p_;
                --depth_;
                return true;
            }
            return Fail("',' or ']' was expected");
        }
    }

    // The four hex digits after "\u".
    bool Hex4(unsigned& cp) {
        if (end_ - p_ < 4) return Fail("a broken \\u escape");
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            const int v = HexValue(p_[i]);
            if (v < 0) return Fail("a broken \\u escape");
            // Each digit shifts the value by four bits: "20ac" goes 2, 32, 522, 8364, which is
            // U+20AC.
            cp = cp * 16 + static_cast<unsigned>(v);
        }
        p_ += 4;
        return true;
    }

    // Called with the cursor just past the backslash; appends the decoded character to the text.
    bool Escape(std::string& out) {
        if (p_ >= end_) return Fail("the text ends in an escape");
        const char c = *p_++;
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            // Steps back so that the reported position is that of the unknown character.
            default: --p_; return Fail("an unknown escape");
        }
        unsigned cp = 0;
        if (!Hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("a low surrogate without a high one");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            unsigned low = 0;
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return Fail("a high surrogate without a low one");
            p_ += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate without a low one");
            // Each half carries ten bits. For D83D DE00, 3D shifted by ten is F400, plus 200 is
            // F600, plus 10000 gives U+1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, cp);
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes (the Unicode
    // standard's table: no overlong forms, no surrogates, nothing past
    // U+10FFFF).
    bool Utf8() {
        const auto byte = [this](int i) { return static_cast<unsigned char>(p_[i]); };
        const unsigned char c = byte(0);
        int more = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        // C0 and C1 are left out because they could only begin overlong two-byte forms.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            // Only the second byte has narrower limits. After E0 the raised minimum bars overlong
            // forms, and after ED the lowered maximum bars surrogates; F0 and F4 below do the same
            // for overlong forms and for values past U+10FFFF.
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return Fail("a byte that is not UTF-8");
        }
        // The whole sequence must be present before its later bytes are read: with more = 2, at
        // least three bytes must remain.
        if (end_ - p_ <= more) return Fail("a UTF-8 sequence cut short");
        if (byte(1) < lo || byte(1) > hi) return Fail("a byte that is not UTF-8");
        for (int i = 2; i <= more; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) return Fail("a byte that is not UTF-8");
        p_ += more + 1;
        return true;
    }

    // Plain bytes are not copied one at a time: run marks where the uncopied stretch begins, and
    // it is appended in one go at an escape or the closing quote. For ab\ncd that means "ab", a
    // line feed, then "cd".
    bool String(std::string& out) {
        ++p_;  // the opening quote
        out.clear();
        const char* run = p_;
        while (true) {
            if (p_ >= end_) return Fail("a text without its closing quote");
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(run, p_);
                ++p_;
                return true;
            }
            if (c == '\\') {
                out.append(run, p_);
                ++p_;
                if (!Escape(out)) return false;
                // The escape has been appended in decoded form, so the next stretch starts after
                // it.
                run = p_;
            } else if (c < 0x20) {
                return Fail("a control character in a text");
            } else if (c < 0x80) {
                ++p_;
            } else if (!Utf8()) {
                return false;
            }
        }
    }

    // Walks the number's grammar first and converts afterwards, because from_chars alone would
    // accept forms that JSON forbids.
    bool Number(Json& out) {
        const char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) ++p_;
        // A leading zero stands alone: in "01" the number is 0, and the 1 is left for the caller
        // to refuse.
        if (p_ < end_ && *p_ == '0') {
            ++p_;
        } else if (p_ < end_ && IsDigit(*p_)) {
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        } else {
            return Fail("a broken number");
        }
        bool whole = true;
        if (p_ < end_ && *p_ == '.') {
            ++p_;
            if (p_ >= end_ || !IsDigit(*p_)) return Fail("a broken number");
            while (p_ < end_ && IsDigit(*p_)) ++p_;
            whole = false;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ >= end_ || !IsDigit(*p_)) return Fail("a broken number");
            while (p_ < end_ && IsDigit(*p_)) ++p_;
            whole = false;
        }
        // Numbers without fraction or exponent stay exact: signed with a minus, unsigned
        // otherwise. 18446744073709551615 still fits, while one more falls through to the double
        // below.
        if (whole) {
            if (negative) {
                Json::number_integer_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            } else {
                Json::number_unsigned_t v = 0;
                if (std::from_chars(start, p_, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            }
            // Too large for a whole number: read as a float, as the library does.
        }
        double d = 0;
        const auto r = std::from_chars(start, p_, d);
        // from_chars reports both too large and too small this way and leaves d unchanged. strtod
        // tells them apart: 1e-400 becomes zero or a tiny value and is accepted, while 1e400
        // becomes infinite and is refused below. It needs a terminated string, hence the copy.
        if (r.ec == std::errc::result_out_of_range)
            d = std::strtod(std::string(start, p_).c_str(), nullptr);
        else if (r.ec != std::errc())
            return Fail("a broken number");
        if (!std::isfinite(d)) return Fail("a number beyond a double's range");
        out = d;
        return true;
    }

    const char* begin_;
    const char* p_;
    const char* end_;
    int depth_ = 0;
    int maxDepth_;
    std::string error_;
};

}  // namespace

// Logs nothing itself. The error text is written only on failure and only if the caller passed a
// pointer.
std::optional<nlohmann::ordered_json> JsonReader::Parse(std::string_view text, std::string* error, int maxDepth) {
    Reader reader(text, maxDepth);
    nlohmann::ordered_json out;
    if (reader.Document(out)) return out;
    if (error) *error = reader.error();
    return std::nullopt;
}

}  // namespace engine
