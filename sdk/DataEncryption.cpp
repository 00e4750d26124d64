/*
 * Encrypt puts a hash of the plain text in front of the cipher text; Decrypt splits the two,
 * deciphers, hashes the result again and compares. The two hash modes must match for a text to
 * survive the round trip.
 */
#include "sdk/DataEncryption.h"

#include "sdk/HashHelper.h"

namespace Kestrum::Sdk::SecurityHelper {

DataEncryption::DataEncryption(std::string_view password, std::string_view saltKey)
    : aesEncryption(password, saltKey) {}

std::optional<std::string> DataEncryption::Hash(std::string_view plain, HASH_MODE hashMode) {
    switch (hashMode) {
        case HASH_MODE::MODE_2_SHA256: return HashHelper::HashSHA256(plain);
        case HASH_MODE::MODE_1_MD5: return HashHelper::HashMD5(plain);
        default: return std::string();
    }
}

std::optional<std::string> DataEncryption::Encrypt(std::string_view plain) const {
    auto cipher = aesEncryption.Encrypt(plain);
    if (!cipher) return std::nullopt;
    // Without a hash the cipher text stands alone, with no delimiter, which is the form Decrypt
    // expects in MODE_0_NO_HASH.
    if (encryptionHashMode != HASH_MODE::MODE_1_MD5 && encryptionHashMode != HASH_MODE::MODE_2_SHA256) return cipher;
    auto hash = Hash(plain, encryptionHashMode);
    if (!hash) return std::nullopt;
    std::string out;
    out.reserve(hash->size() + 1 + cipher->size());
    out += *hash;
    out += delimiter;
    out += *cipher;
    return out;
}

std::optional<std::string> DataEncryption::Decrypt(std::string_view encrypted) const {
    if (decryptionHashMode == HASH_MODE::MODE_0_NO_HASH) return aesEncryption.Decrypt(encrypted);

    // Split at every "." and drop empty pieces: exactly two must remain.
    std::string_view pieces[2];
    size_t count = 0;
    size_t start = 0;
    while (start <= encrypted.size()) {
        size_t end = encrypted.find(delimiter, start);
        if (end == std::string_view::npos) end = encrypted.size();
        if (end > start) {
            // A third non-empty piece is refused, while "a..b" and ".a.b." still give two. Neither
            // hex nor Base64 uses ".", so the split cannot cut a piece apart.
            if (count == 2) return std::nullopt;
            pieces[count++] = encrypted.substr(start, end - start);
        }
        // At the last piece `end` is the text's size, so `start` passes it and the loop ends.
        start = end + 1;
    }
    if (count != 2) return std::nullopt;

    auto plain = aesEncryption.Decrypt(pieces[1]);
    if (!plain) return std::nullopt;
    auto hash = Hash(*plain, decryptionHashMode);
    // The comparison is exact, so a hash in upper-case hex fails.
    if (!hash || *hash != pieces[0]) return std::nullopt;
    return plain;
}

}  // namespace Kestrum::Sdk::SecurityHelper
