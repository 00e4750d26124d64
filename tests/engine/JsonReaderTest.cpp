/*
 * Holds JsonReader to the behaviour of the nlohmann parser, which serves as the reference. Each
 * text goes through both readers: they must agree on accepting or refusing it, and accepted
 * documents must match in values, key order and kinds of numbers. A hand-written list covers the
 * edge cases, and the JSON files under the resource root go through the same comparison. The
 * nesting limit is an argument of JsonReader alone, so it is tested without the reference.
 */
#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Resources.h"

using engine::JsonReader;
using Json = nlohmann::ordered_json;

namespace {

// The document with each value's kind spelled out: 5 read as unsigned and
// 5 read as signed compare equal as documents but not here.
std::string Kinds(const Json& j) {
    // Numbers get a letter for their stored kind: {"a": 1, "b": -1} becomes {"a":u1,"b":i-1,}.
    // Members are written in document order, so a difference in key order shows as well.
    switch (j.type()) {
        case Json::value_t::object: {
            std::string s = "{";
            // Dumping the key as JSON quotes and escapes it, so a key containing quotes or colons
            // cannot pass for structure.
            for (auto it = j.begin(); it != j.end(); ++it) s += Json(it.key()).dump() + ":" + Kinds(it.value()) + ",";
            return s + "}";
        }
        case Json::value_t::array: {
            std::string s = "[";
            for (const Json& e : j) s += Kinds(e) + ",";
            return s + "]";
        }
        case Json::value_t::number_unsigned: return "u" + j.dump();
        case Json::value_t::number_integer: return "i" + j.dump();
        case Json::value_t::number_float: return "f" + j.dump();
        default: return j.dump();
    }
}

// What the library's reader makes of the text: the document, or nothing.
std::optional<Json> LibraryReads(std::string_view text) {
    // The library reports both bad syntax and numbers too large for a double, such as 1e309, by
    // throwing. Either one counts as a refusal.
    try {
        return Json::parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void ExpectSameAsTheLibrary(std::string_view text) {
    SCOPED_TRACE(std::string(text.substr(0, 80)));
    std::string error;
    const auto ours = JsonReader::Parse(text, &error);
    const auto theirs = LibraryReads(text);
    // A failed assertion leaves only this helper, so the caller's remaining texts are still
    // compared. Past this line both results hold a document or neither does.
    ASSERT_EQ(ours.has_value(), theirs.has_value()) << "our error: " << error;
    if (!ours) {
        // The wording of the two errors is not compared; ours only has to give a byte position.
        EXPECT_NE(error.find("at byte"), std::string::npos) << error;
        return;
    }
    EXPECT_EQ(Kinds(*ours), Kinds(*theirs));
}

TEST(JsonReaderTest, ReadsAndRefusesWhatTheLibraryDoes) {
    // The long integers sit on the edges of the 64-bit kinds: 18446744073709551615 is the largest
    // unsigned value and one more becomes a float, as does one below -9223372036854775808.
    const char* cases[] = {
        // values and kinds of numbers
        R"({"a": 1, "b": -1, "c": 0, "d": -0, "e": 1.5, "f": 1e3, "g": -2.5E-3, "h": true, "i": false, "j": null})",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775808",
        "-9223372036854775809",
        "1e-400",
        "4.9e-324",
        "0.1",
        "123456789012345678901234567890",
        "[1e308]",
        // whitespace, nesting, empty containers
        " \t\r\n[ [], {}, [[]], {\"x\": {}} ] \n",
        "\"\"",
        "[]",
        "{}",
        // repeated keys: first place, last value (also past the scanned size)
        R"({"k": 1, "m": 2, "k": 3})",
        R"({"a0":0,"a1":1,"a2":2,"a3":3,"a4":4,"a5":5,"a6":6,"a7":7,"a8":8,"a9":9,"b0":0,"b1":1,"b2":2,"b3":3,"b4":4,"b5":5,"b6":6,"a3":"again","b7":7})",
        // texts: escapes, surrogate pairs, UTF-8 kept as it is
        R"(["\"\\\/\b\f\n\r\t", "\u0041\u00e9\u4e2d\ud83d\ude00", "\u0000", "سلام", "😀"])",
        "\xEF\xBB\xBF{\"bom\": 1}",
        // refused
        "",
        " ",
        "[1,]",
        "{\"a\":1,}",
        "[1 2]",
        "{\"a\" 1}",
        "{a: 1}",
        "01",
        "-",
        "1.",
        ".5",
        "1e",
        "+1",
        "[1e309]",
        "-1e400",
        "NaN",
        "tru",
        "nul",
        "[true false]",
        "\"abc",
        "\"a\tb\"",
        "\"\\x\"",
        "\"\\u12\"",
        "\"\\ud800\"",
        "\"\\udc00\"",
        "\"\\ud800\\u0041\"",
        "[1] 2",
        "{} x",
        "// note\n{}",
        "\xEF\xBB{}",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        "\"\x80\"",
        "\"\xFF\"",
        "[\"a\"\"b\"]",
        "{\"a\":1}}",
        "[[1]",
        "{\"a\":[1,{\"b\":}]}",
    };
    for (const char* text : cases) ExpectSameAsTheLibrary(text);
    // Passed with its length of 7 because the array above holds C strings, which would end at the
    // NUL.
    ExpectSameAsTheLibrary(std::string_view("[\"a\0b\"]", 7));  // a raw NUL inside a text
}

TEST(JsonReaderTest, NestingBeyondTheBoundIsRefused) {
    std::string deep;
    for (int i = 0; i < 20; ++i) deep += "[";
    for (int i = 0; i < 20; ++i) deep += "]";
    // Twenty levels read with a limit of 20 and are refused with 19, so the limit itself is
    // allowed.
    EXPECT_TRUE(JsonReader::Parse(deep, nullptr, 20));
    std::string error;
    EXPECT_FALSE(JsonReader::Parse(deep, &error, 19));
    EXPECT_NE(error.find("nesting"), std::string::npos) << error;
}

// Every file the game ships reads the same as with the library's reader.
TEST(JsonReaderTest, EveryShippedJsonFileReadsAsWithTheLibrary) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Resources::Root())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Binary mode hands both readers the exact bytes, line endings included.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        SCOPED_TRACE(entry.path().string());
        ExpectSameAsTheLibrary(ss.str());
        ++files;
    }
    // Without this, a wrong or nearly empty root would let the test pass having compared nothing.
    EXPECT_GT(files, 100);
}

}  // namespace
