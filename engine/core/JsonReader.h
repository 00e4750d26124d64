#pragma once
// Reads JSON text into the library's ordered form, several times faster than
// the library's own reader (which went through the text a character at a
// time and took most of a battle's start on the screen templates). It takes
// what the library takes and refuses what it refuses: the same kinds of
// numbers (a whole number without a sign is unsigned, one too large becomes
// a float), well-formed UTF-8 only, a leading byte-order mark skipped, and a
// repeated key keeps its first place and its last value.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonReader {
public:
    // The document, or nullopt with the reason (and its byte offset) in
    // *error. Nesting deeper than `maxDepth` is refused too.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error = nullptr,
                                                       int maxDepth = 512);
};

}  // namespace engine
