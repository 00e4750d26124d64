#pragma once
// Digests of the UTF-8 bytes of a text, as lowercase hexadecimal.
#include <optional>
#include <string>
#include <string_view>

namespace Kestrum::Sdk::SecurityHelper {

class HashHelper {
public:
    // Each digest byte as two lowercase hexadecimal digits.
    static constexpr const char* stringFormat = "x2";

    HashHelper() = default;

    // 32 hexadecimal digits; nullopt only if the digest cannot be computed.
    static std::optional<std::string> HashMD5(std::string_view input);
    // 64 hexadecimal digits; nullopt only if the digest cannot be computed.
    static std::optional<std::string> HashSHA256(std::string_view input);
};

}  // namespace Kestrum::Sdk::SecurityHelper
