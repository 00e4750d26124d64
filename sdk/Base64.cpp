/*
 * Converts bytes to Base64 and back through OpenSSL's block coder. Decode checks length, padding,
 * digits and leftover bits itself before calling the coder, which tolerates surrounding blanks and
 * reports padding as data bytes.
 */
#include "sdk/Base64.h"

#include <openssl/evp.h>

namespace Kestrum::Sdk::SecurityHelper {
namespace {
// Value of a Base64 digit, or -1.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // The extra byte takes the NUL that EVP_EncodeBlock appends: 4 input bytes reserve 4 * 2 + 1 =
    // 9, and the resize below keeps 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();
    size_t pad = 0;
    // At most two trailing "=" count as padding; one anywhere else fails the digit check, so
    // "====" is refused.
    if (text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    const size_t digits = text.size() - pad;
    for (size_t i = 0; i < digits; ++i)
        if (DigitValue(text[i]) < 0) return std::nullopt;
    // The bits the padding leaves unused must be zero, so each byte string
    // has exactly one text.
    const int last = DigitValue(text[digits - 1]);
    // One "=" leaves 2 spare bits in the last digit, two leave 4. "QQ==" passes because Q is 16;
    // "QR==" fails because R is 17.
    if ((pad == 1 && (last & 0x3) != 0) || (pad == 2 && (last & 0xF) != 0)) return std::nullopt;

    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0 || static_cast<size_t>(n) != out.size()) return std::nullopt;
    // The coder turns padding into zero bytes, so "QQ==" yields 3 bytes, cut here to 1.
    out.resize(out.size() - pad);
    return out;
}

}  // namespace Kestrum::Sdk::SecurityHelper
