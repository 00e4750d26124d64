/*
 * Screens JSON text for size and nesting with a flat scan, then has JsonReader parse it under the
 * same depth limit. Either failure is logged with the source's name and returned as nullopt.
 */
#include "engine/core/JsonLimits.h"

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace engine {

std::string JsonLimits::Check(std::string_view text) {
    if (text.size() > kMaxBytes)
        return "larger than " + std::to_string(kMaxBytes >> 20) + " MB (" + std::to_string(text.size()) + " bytes)";
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 128 open levels pass; the 129th is refused.
            if (++depth > kMaxDepth) return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Surplus closing brackets never take the depth below zero, which would let later
            // openers nest beyond the limit.
            --depth;
        }
    }
    return {};
}

std::optional<nlohmann::ordered_json> JsonLimits::Parse(std::string_view text, std::string_view source) {
    if (std::string problem = Check(text); !problem.empty()) {
        Log::Error("[Json] Refused " + std::string(source) + ": " + problem);
        return std::nullopt;
    }
    std::string error;
    auto parsed = JsonReader::Parse(text, &error, kMaxDepth);
    if (!parsed) Log::Error("[Json] Invalid JSON in " + std::string(source) + ": " + error);
    return parsed;
}

}  // namespace engine
