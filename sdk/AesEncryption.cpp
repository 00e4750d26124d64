/*
 * Encrypts text to Base64 and decrypts it back with AES-128-CBC through OpenSSL. The constructor
 * derives both key and IV from the password and salt, and sets the ready flag only if the cipher
 * was fetched and the derivation succeeded. Encrypt and Decrypt check that flag first and report
 * any failure as an empty optional. Each call makes its own cipher context, while the key, IV and
 * fetched cipher belong to the object until its destructor wipes or frees them.
 */
#include "sdk/AesEncryption.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "sdk/Base64.h"

namespace Kestrum::Sdk::SecurityHelper {
namespace {
// Lets unique_ptr free the context on every return path, including the early failures.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

bool DeriveKeyAndIv(std::string_view password, std::string_view salt, unsigned char* out, size_t outLen) {
    EVP_KDF* kdf = EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_PBKDF2, nullptr);
    if (!kdf) return false;
    EVP_KDF_CTX* ctx = EVP_KDF_CTX_new(kdf);
    // The context keeps its own reference to the algorithm, so this one can be dropped at once,
    // before the null check.
    EVP_KDF_free(kdf);
    if (!ctx) return false;
    unsigned int iterations = AesEncryption::kIterations;
    int pkcs5 = 1;  // plain RFC 2898: no minimum iteration count or salt length
    char digest[] = "SHA1";
    // The entries point at the locals above and at the caller's buffers rather than copying them,
    // so all of these must live until the derive call returns. The digest length of 0 tells
    // OpenSSL to measure the string itself.
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD, const_cast<char*>(password.data()), password.size()),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT, const_cast<char*>(salt.data()), salt.size()),
        OSSL_PARAM_construct_uint(OSSL_KDF_PARAM_ITER, &iterations),
        OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
        OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &pkcs5),
        OSSL_PARAM_construct_end(),
    };
    bool ok = EVP_KDF_derive(ctx, out, outLen, params) == 1;
    EVP_KDF_CTX_free(ctx);
    return ok;
}
}  // namespace

AesEncryption::AesEncryption(std::string_view password, std::string_view saltKey) {
    unsigned char derived[32];
    cipher_ = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    if (cipher_ && DeriveKeyAndIv(password, saltKey, derived, sizeof derived)) {
        // One 32-byte derivation supplies both halves: bytes 0 to 15 become the key and bytes 16
        // to 31 the IV. Changing the order or the sizes would make existing ciphertext
        // undecryptable.
        std::copy(derived, derived + 16, key_.begin());
        std::copy(derived + 16, derived + 32, iv_.begin());
        ready_ = true;
    } else {
        // Never the password or the salt.
        engine::Log::Error("[AesEncryption] Cannot set up the profile cipher=AES-128-CBC");
    }
    // Wiped on success and failure alike; OPENSSL_cleanse is used because a plain memset of a
    // dying buffer may be optimised away.
    OPENSSL_cleanse(derived, sizeof derived);
}

AesEncryption::~AesEncryption() {
    OPENSSL_cleanse(key_.data(), key_.size());
    OPENSSL_cleanse(iv_.data(), iv_.size());
    EVP_CIPHER_free(cipher_);
}

std::optional<std::string> AesEncryption::Encrypt(std::string_view plain) const {
    if (!ready_) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex2(ctx.get(), cipher_, key_.data(), iv_.data(), nullptr) != 1) return std::nullopt;
    // Padding adds 1 to 16 bytes: 5 bytes of text become 16, 16 become 32, and empty text becomes
    // one full block. One extra block is therefore enough room.
    std::string out(plain.size() + 16, '\0');
    int n = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_EncryptUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), o + n, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(n + tail));
    return Base64::Encode(out);
}

std::optional<std::string> AesEncryption::Decrypt(std::string_view encrypted) const {
    if (!ready_) return std::nullopt;
    auto bytes = Base64::Decode(encrypted);
    // Because of the padding even empty text encrypts to 16 bytes, so real ciphertext is a
    // non-empty multiple of 16; 20 bytes, for example, are refused here.
    if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex2(ctx.get(), cipher_, key_.data(), iv_.data(), nullptr) != 1) return std::nullopt;
    std::string out(bytes->size() + 16, '\0');
    int n = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_DecryptUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(bytes->data()),
                          static_cast<int>(bytes->size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), o + n, &tail) != 1)
        return std::nullopt;
    // The final call has checked and removed the padding, so the buffer is cut to the bytes
    // actually written: 16 bytes of ciphertext holding 5 of text leave 5.
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

}  // namespace Kestrum::Sdk::SecurityHelper
