// The profile's decoder: a stored entry as anyone could have edited it.
// Deciphering never faults, whatever the text; what deciphers enciphers
// back to itself; Base64 is strict both ways; the value texts parse or not
// without faults, and whole numbers read back as they were written.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "sdk/Base64.h"
#include "sdk/ComponentText.h"
#include "sdk/DataEncryption.h"
#include "sdk/DateTimeProfileData.h"
#include "sdk/NumberText.h"

using namespace Kestrum::Sdk;
using namespace Kestrum::Sdk::SecurityHelper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const DataEncryption cipher("fuzz-password", "fuzz-salt");
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto plain = cipher.Decrypt(text)) {
        auto again = cipher.Encrypt(*plain);
        FUZZ_CHECK(again && cipher.Decrypt(*again) == *plain);
    }
    if (auto stored = cipher.Encrypt(text)) FUZZ_CHECK(cipher.Decrypt(*stored) == text);

    if (auto bytes = Base64::Decode(text)) FUZZ_CHECK(Base64::Encode(*bytes) == text);
    FUZZ_CHECK(Base64::Decode(Base64::Encode(text)) == text);

    if (auto i = NumberText::ParseInt(text)) FUZZ_CHECK(NumberText::ParseInt(NumberText::FormatInt(*i)) == *i);
    if (auto l = NumberText::ParseLong(text)) FUZZ_CHECK(NumberText::ParseLong(NumberText::FormatLong(*l)) == *l);
    if (auto f = NumberText::ParseFloat(text)) NumberText::FormatFloat(*f);
    if (auto d = NumberText::ParseDouble(text)) NumberText::FormatDouble(*d);
    if (auto t = PlayerPrefsHelper::DateTimeProfileData::Parse(text))
        PlayerPrefsHelper::DateTimeProfileData::Format(*t);
    PlayerPrefsHelper::ComponentText::Split<2>(text);
    PlayerPrefsHelper::ComponentText::Split<4>(text);
    return 0;
}
