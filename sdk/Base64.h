#pragma once
// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrum::Sdk::SecurityHelper {

class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Strict: only the canonical encoding of some bytes decodes. Blanks, line
    // breaks, missing or misplaced padding, other characters and unused bits
    // that are not zero all give nullopt.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Kestrum::Sdk::SecurityHelper
