/*
 * Computes a digest in one OpenSSL call and spells it in hex; the public functions differ only in
 * the algorithm they pass.
 */
#include "sdk/HashHelper.h"

#include <openssl/evp.h>

namespace Kestrum::Sdk::SecurityHelper {
namespace {
// Fetched once: an implicit fetch on every digest costs more than the digest.
const EVP_MD* Md5() {
    // The first call fetches and later calls reuse the pointer for the life of the process. A
    // failed fetch stays null, so Digest then gives nullopt every time.
    static EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md;
}
const EVP_MD* Sha256() {
    static EVP_MD* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return md;
}

std::optional<std::string> Digest(const EVP_MD* md, std::string_view input) {
    if (!md) return std::nullopt;
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(input.data(), input.size(), out, &len, md, nullptr) != 1) return std::nullopt;
    static constexpr char hex[] = "0123456789abcdef";
    std::string text(2 * len, '\0');
    for (unsigned int i = 0; i < len; ++i) {
        // The high half comes first and zeros are kept: byte 0x0F becomes "0f".
        text[2 * i] = hex[out[i] >> 4];
        text[2 * i + 1] = hex[out[i] & 0xF];
    }
    return text;
}
}  // namespace

std::optional<std::string> HashHelper::HashMD5(std::string_view input) { return Digest(Md5(), input); }
std::optional<std::string> HashHelper::HashSHA256(std::string_view input) { return Digest(Sha256(), input); }

}  // namespace Kestrum::Sdk::SecurityHelper
