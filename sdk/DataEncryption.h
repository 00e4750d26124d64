#pragma once
// The profile cipher: turns a text into its stored form and back.
//
// Stored form (with the MD5 mode the game uses):
//   <MD5 of the plain text, 32 lowercase hex digits> "." <Base64 of the AES cipher text>
// The hash covers the plain text and the cipher is deterministic, so the form
// detects altered entries and keeps values from being read or edited by hand;
// it is not secrecy against anyone holding the password and salt.
//
// Texts are handled as their UTF-8 bytes, passed through unchanged both ways.
#include <optional>
#include <string>
#include <string_view>

#include "sdk/AesEncryption.h"

namespace Kestrum::Sdk::SecurityHelper {

class DataEncryption {
public:
    enum class HASH_MODE { MODE_0_NO_HASH = 0, MODE_1_MD5 = 1, MODE_2_SHA256 = 2 };

    static constexpr char delimiter = '.';

    // Derives the cipher's key once; the password and salt come from the
    // game's settings and are never logged.
    DataEncryption(std::string_view password, std::string_view saltKey);
    DataEncryption(const DataEncryption&) = delete;
    DataEncryption& operator=(const DataEncryption&) = delete;

    // The stored form of `plain`; nullopt only if the cipher is unusable.
    std::optional<std::string> Encrypt(std::string_view plain) const;
    // The plain text of a sound stored form whose hash matches; nullopt for a
    // text of the wrong shape, one that does not decipher, or a hash mismatch.
    std::optional<std::string> Decrypt(std::string_view encrypted) const;
    // MODE_2_SHA256: SHA-256 hex; MODE_1_MD5: MD5 hex; any other mode: "".
    static std::optional<std::string> Hash(std::string_view plain, HASH_MODE hashMode);

    bool IsReady() const { return aesEncryption.IsReady(); }

    HASH_MODE encryptionHashMode = HASH_MODE::MODE_1_MD5;
    HASH_MODE decryptionHashMode = HASH_MODE::MODE_1_MD5;

private:
    AesEncryption aesEncryption;
};

}  // namespace Kestrum::Sdk::SecurityHelper
