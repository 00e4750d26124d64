#pragma once
// The bounds every JSON loader applies before it builds a document: reading,
// walking, copying, dumping and destroying a document recurse per level, so
// a file nested thousands deep would overflow the stack. No shipped file
// comes near the bounds.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonLimits {
public:
    static constexpr int kMaxDepth = 128;
    static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;

    // Empty when the text keeps within the bounds, otherwise the problem. A
    // quick scan of brackets outside strings; it does not check the syntax.
    static std::string Check(std::string_view text);
    // The document in the text, or nullopt with an error naming the source
    // logged (out of bounds or not JSON).
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string_view source);
};

}  // namespace engine
