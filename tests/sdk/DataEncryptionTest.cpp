/*
 * Checks the stored form of a text: a lowercase hex hash of the plain text, a full stop, and the
 * Base64 of its AES-128-CBC cipher. Encrypt builds it; Decrypt takes it apart, deciphers the
 * second piece and gives a result only if the first piece matches the hash of what came out.
 * Vectors made with another tool fix the exact bytes, and later tests cover sizes, damaged forms
 * and the hash modes. Base64 and HashHelper, on which the form rests, are then tested alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sdk/Base64.h"
#include "sdk/DataEncryption.h"
#include "sdk/HashHelper.h"

using namespace Kestrum::Sdk::SecurityHelper;
using HASH_MODE = DataEncryption::HASH_MODE;

namespace {

// Test configuration only; the game reads its pair from its settings.
constexpr const char* kPassword = "abc";
// The stored forms below depend on this pair, and so do those in ProfileDataTest, which repeats
// it. Change either text and they must all be made again.
constexpr const char* kSalt = "s4ltK3y9";

// Computed with the openssl command-line tool:
//   openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:abc -kdfopt salt:s4ltK3y9
//       -kdfopt iter:100 PBKDF2
//     -> key 9DE33308B2FF254B624784E742A87A83, iv C7174CF746137A61FE0AA2C8952D516C
//   printf '%s' "$plain" | openssl md5 -r
//   printf '%s' "$plain" | openssl enc -aes-128-cbc -K $key -iv $iv | openssl base64 -A
struct Vector {
    const char* plain;
    // With MD5 this is 32 hex digits, a full stop and the Base64 text.
    const char* stored;
};
// Padding adds at least one byte, so "current_dudod_id", exactly 16 bytes, needs two blocks and 44
// Base64 characters, while the last row, 15 bytes with some beyond ASCII, fits one block and 24.
const Vector kVectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e.elyzMwII1JyrammDf8RK9A=="},
    {"True", "f827cf462f62848df37c5e1e94a4da74.UBvURjhZuxZlsFFQJi0BLw=="},
    {"0.5", "d310cb367d993fb6fb584b198a2fd72c.E0H0tDrwpnpHNNTYbretwg=="},
    {"-1", "6bb61e3b7bce0931da574d19d1d82c88.dedWFYwDezPvXJQdLPxIkw=="},
    {"current_dudod_id", "efe7e7b2d080e78a897d1066a86dd7ce.vwCn882GiZ+HBtWRS0tv2SAkg0QD9004dceb6cbAbIY="},
    {"Kestrum \xc3\xa8 \xd0\x9f\xd1\x80", "eb950413a2944c835239e08a2d173e3b.fSBku3Mxe2eHwjQoI3DsXg=="},
};

class DataEncryptionTest : public ::testing::Test {
protected:
    // Made anew for each test, so a hash mode changed in one does not reach the next.
    DataEncryption enc{kPassword, kSalt};
};

TEST_F(DataEncryptionTest, MatchesStoredFormsMadeWithTheOpensslTool) {
    ASSERT_TRUE(enc.IsReady());
    for (const auto& v : kVectors) {
        EXPECT_EQ(enc.Encrypt(v.plain), v.stored) << v.plain;
        EXPECT_EQ(enc.Decrypt(v.stored), v.plain) << v.plain;
    }
    // printf 'True' | openssl sha256 -r
    enc.encryptionHashMode = HASH_MODE::MODE_2_SHA256;
    // Writing and reading have separate modes, so both are switched. Only the hash piece changes:
    // the cipher piece is the one from the "True" row.
    enc.decryptionHashMode = HASH_MODE::MODE_2_SHA256;
    const std::string sha = "3cbc87c7681f34db4617feaa2c8801931bc5e42d8d0f560e756dd4cd92885f18.UBvURjhZuxZlsFFQJi0BLw==";
    EXPECT_EQ(enc.Encrypt("True"), sha);
    EXPECT_EQ(enc.Decrypt(sha), "True");
    EXPECT_EQ(enc.Decrypt(kVectors[1].stored), std::nullopt) << "an MD5 form under the SHA-256 mode";
}

TEST_F(DataEncryptionTest, CipherPieceGrowsByWholeBlocksAndEveryTextRoundTrips) {
    std::set<std::string> seen;
    for (size_t n = 0; n <= 48; ++n) {
        // Both length and letter change with n, so no two texts are alike.
        std::string plain(n, 'a' + static_cast<char>(n % 26));
        auto stored = enc.Encrypt(plain);
        ASSERT_TRUE(stored);
        const size_t dot = stored->find('.');
        ASSERT_EQ(dot, 32u);
        // Whole blocks after padding: n = 15 gives 16 bytes, n = 16 gives 32.
        const size_t bytes = 16 * (n / 16 + 1);
        // Base64 writes four characters for each three bytes begun: 16 bytes give 24 characters,
        // 32 give 44.
        EXPECT_EQ(stored->size() - dot - 1, 4 * ((bytes + 2) / 3)) << n;
        EXPECT_EQ(enc.Decrypt(*stored), plain) << n;
        EXPECT_TRUE(seen.insert(*stored).second) << "two texts share a stored form";
    }
    // The same pair always gives the same key; another pair reads nothing.
    EXPECT_EQ(DataEncryption(kPassword, kSalt).Encrypt("current_dudod_id"), enc.Encrypt("current_dudod_id"));
    // One changed character in the password, or in the salt below, gives no result rather than
    // garbled text.
    EXPECT_EQ(DataEncryption("abd", kSalt).Decrypt(kVectors[4].stored), std::nullopt);
    EXPECT_EQ(DataEncryption(kPassword, "s4ltK3y8").Decrypt(kVectors[4].stored), std::nullopt);
}

TEST_F(DataEncryptionTest, OnlyASoundStoredFormWithAMatchingHashDecrypts) {
    const std::string hash = "f827cf462f62848df37c5e1e94a4da74";
    const std::string cipher = "UBvURjhZuxZlsFFQJi0BLw==";
    // "True" repeated: two cipher blocks, so the first block steers the second.
    const std::string longPlain = "TrueTrueTrueTrueTrue";
    const std::string longStored = *enc.Encrypt(longPlain);
    const std::string longHash = longStored.substr(0, 32);
    // Changes bits in one cipher byte and keeps the old hash. In CBC a change in the first block
    // garbles that block's text and flips the same bits in the second. Here the second block holds
    // 4 letters and 12 padding bytes of value 12: flipping byte 15 makes the last one 13, which
    // breaks the padding, while flipping byte 0 leaves the padding whole, so only the hash can
    // tell.
    auto flip = [&](size_t byte, unsigned char bits) {
        std::string raw = *Base64::Decode(longStored.substr(33));
        raw[byte] = static_cast<char>(raw[byte] ^ bits);
        return longHash + "." + Base64::Encode(raw);
    };
    std::string upper = hash;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    struct Case {
        std::string text;
        std::optional<std::string> expected;
        const char* why;
    };
    // Empty pieces are dropped before counting, so stray full stops do no harm, but exactly two
    // pieces must remain. The "not whole blocks" row is valid Base64 of 12 bytes, which is no
    // multiple of 16.
    const Case cases[] = {
        {hash + "." + cipher, "True", "sound"},
        {"." + hash + "." + cipher, "True", "leading full stop"},
        {hash + ".." + cipher, "True", "doubled full stop"},
        {hash + "." + cipher + ".", "True", "trailing full stop"},
        {hash + "." + cipher + ".abcd", std::nullopt, "three pieces"},
        {cipher, std::nullopt, "cipher alone"},
        {hash, std::nullopt, "hash alone"},
        {"", std::nullopt, "empty"},
        {"...", std::nullopt, "only full stops"},
        {upper + "." + cipher, std::nullopt, "uppercase hash"},
        {"d310cb367d993fb6fb584b198a2fd72c." + cipher, std::nullopt, "hash of another text"},
        {hash + ".UBvURjhZuxZlsFFQJi0BLw=", std::nullopt, "not Base64"},
        {hash + ".UBvURjhZuxZl sFFQJi0BLw==", std::nullopt, "blank inside Base64"},
        {hash + ".UBvURjhZuxZlsFFQ", std::nullopt, "not whole blocks"},
        {flip(15, 0x01), std::nullopt, "padding no longer checks out"},
        {flip(0, 0x01), std::nullopt, "padding checks out, plain text changed"},
    };
    for (const auto& c : cases) EXPECT_EQ(enc.Decrypt(c.text), c.expected) << c.why;
    EXPECT_EQ(enc.Decrypt(longStored), longPlain);

    // In this mode the whole text is taken as the cipher piece, with no hash to split off or
    // compare.
    enc.decryptionHashMode = HASH_MODE::MODE_0_NO_HASH;
    EXPECT_EQ(enc.Decrypt(hash + "." + cipher), std::nullopt) << "the full stop is not Base64";
    EXPECT_EQ(enc.Decrypt(cipher), "True");
    enc.encryptionHashMode = HASH_MODE::MODE_0_NO_HASH;
    EXPECT_EQ(enc.Encrypt("True"), cipher);
}

TEST(Base64, DecodingIsStrict) {
    struct Case {
        const char* text;
        std::optional<std::string> bytes;
    };
    // An empty pair of braces means a refusal, which is not the same as decoding to no bytes.
    // "Zh==" and "Zm9=" are refused because bits left over in their last letter are not zero, and
    // "Zm-_" because it uses the URL alphabet.
    const Case cases[] = {
        {"", ""},       {"Zg==", "f"}, {"Zm8=", "fo"}, {"Zm9v", "foo"},  {"+/+/", "\xfb\xff\xbf"},
        {"Zg=", {}},    {"Zg", {}},    {"Z===", {}},   {"Zh==", {}},     {"Zm9=", {}},
        {"Zm9v\n", {}}, {" Zm9v", {}}, {"Zm=v", {}},   {"Zm9v====", {}}, {"Zm-_", {}},
        {"=Zm9", {}},   {"Zm9é", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Base64::Decode(c.text), c.bytes) << '"' << c.text << '"';
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    EXPECT_EQ(Base64::Encode(std::string("\0\xff", 2)), "AP8=");
}

TEST(HashHelper, LowercaseHexDigests) {
    EXPECT_EQ(HashHelper::HashMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HashHelper::HashSHA256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(DataEncryption::Hash("True", HASH_MODE::MODE_1_MD5), "f827cf462f62848df37c5e1e94a4da74");
    EXPECT_EQ(DataEncryption::Hash("True", HASH_MODE::MODE_0_NO_HASH), "");
}

}  // namespace
