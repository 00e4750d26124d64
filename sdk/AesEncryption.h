#pragma once
// AES-128-CBC with PKCS#7 padding under a key and an initialisation vector
// derived once from a password and a salt (PBKDF2-HMAC-SHA1, 100 iterations:
// bytes 0-15 are the key, 16-31 the vector). Key and vector are fixed, so
// equal plain texts give equal cipher texts: this hides values from a casual
// look, it does not keep them secret from someone who has the program.
#include <array>
#include <optional>
#include <string>
#include <string_view>

struct evp_cipher_st;

namespace Kestrum::Sdk::SecurityHelper {

class AesEncryption {
public:
    static constexpr int kIterations = 100;

    // Texts are taken as their UTF-8 bytes. Neither is ever logged.
    AesEncryption(std::string_view password, std::string_view saltKey);
    ~AesEncryption();
    AesEncryption(const AesEncryption&) = delete;
    AesEncryption& operator=(const AesEncryption&) = delete;

    // Base64 of the cipher text; nullopt on any failure.
    std::optional<std::string> Encrypt(std::string_view plain) const;
    // The plain text of a Base64 cipher text; nullopt for a text that is not
    // Base64, a length that is not whole blocks, or padding that does not check.
    std::optional<std::string> Decrypt(std::string_view encrypted) const;

    // Key derivation and cipher set-up worked.
    bool IsReady() const { return ready_; }

private:
    evp_cipher_st* cipher_ = nullptr;
    std::array<unsigned char, 16> key_{};
    std::array<unsigned char, 16> iv_{};
    bool ready_ = false;
};

}  // namespace Kestrum::Sdk::SecurityHelper
