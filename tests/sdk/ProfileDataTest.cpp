/*
 * Checks the typed values that keep themselves in PlayerPrefs. A value is built from a tag, a
 * default and a cipher; the entry's key is the encrypted tag and its content the encrypted text of
 * the value. With automatic initialisation on, building a value writes the default if the entry is
 * missing and otherwise reads it, and Set then compares with memory before writing. The tests see
 * writes as unsaved changes, so they save first and look afterwards, and they play a new run by
 * closing the store and building the values again. The later tests fix the text forms of numbers
 * and dates.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <locale>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/BoolProfileData.h"
#include "sdk/DateTimeProfileData.h"
#include "sdk/DoubleProfileData.h"
#include "sdk/FloatProfileData.h"
#include "sdk/IntBitMaskProfileData.h"
#include "sdk/IntProfileData.h"
#include "sdk/LongProfileData.h"
#include "sdk/NumberText.h"
#include "sdk/QuaternionProfileData.h"
#include "sdk/RectProfileData.h"
#include "sdk/StringProfileData.h"
#include "sdk/Vector2ProfileData.h"
#include "sdk/Vector3ProfileData.h"
#include "sdk/Vector4ProfileData.h"
#include "support/TempDataDir.h"

using namespace Kestrum::Sdk;
using namespace Kestrum::Sdk::PlayerPrefsHelper;
using engine::PlayerPrefs;
using Kestrum::Sdk::SecurityHelper::DataEncryption;
namespace fs = std::filesystem;

namespace {

const ::DateTime kDefaultDate{1991, 11, 9, 0, 0, 0};

// gtest builds a new fixture object for each test, so each has its own store directory; the cipher
// is shared.
class ProfileDataTest : public ::testing::Test {
protected:
    // Stops the test if there is no directory to work in.
    void SetUp() override { ASSERT_FALSE(store.path().empty()); }

    // Encrypting the same tag gives the same text each time, which is what lets an entry be found
    // again.
    static std::string Key(std::string_view tag) { return *enc.Encrypt(tag); }
    // The deciphered entry of a tag; nullopt when missing or unreadable.
    static std::optional<std::string> Stored(std::string_view tag) {
        if (!PlayerPrefs::HasKey(Key(tag))) return std::nullopt;
        return enc.Decrypt(PlayerPrefs::GetString(Key(tag)));
    }
    // The entry as it lies in the store, still encrypted, for checks that it was not touched.
    static std::string Raw(std::string_view tag) { return PlayerPrefs::GetString(Key(tag)); }
    // Only the key is encrypted here. A test wanting a sound entry encrypts the text itself; one
    // wanting a damaged entry passes it as it is.
    static void PutRaw(std::string_view tag, std::string_view text) { PlayerPrefs::SetString(Key(tag), text); }
    // Saves, so that any later write shows as an unsaved change.
    static void Settle() { ASSERT_TRUE(PlayerPrefs::Save()); }
    // Tells of changes since the last save, so it means something only after Settle or Restart.
    static bool Wrote() { return PlayerPrefs::Store().HasUnsavedChanges(); }
    // As a new run: only what was saved is read back.
    static void Restart() {
        // Saved before closing, so that the next run finds what this one wrote.
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
    }

    // Static because the static helpers above use it. It has the same pair as the cipher test, so
    // stored forms made there hold here too.
    static inline DataEncryption enc{"abc", "s4ltK3y9"};
    TempDataDir store{"profile-test"};
};

TEST_F(ProfileDataTest, AFirstRunWritesEachDefaultAndTheNextRunOnlyReads) {
    {
        IntProfileData gunSpecialId("gun_special_id", -1, enc, true);
        IntProfileData dudodId("current_dudod_id", 0, enc, true);
        StringProfileData gunData("player_gun_data", "", enc, true);
        BoolProfileData removeAds("remove_ads", false, enc, true);
        FloatProfileData volume("sound_volume", 1.0f, enc, true);
        DateTimeProfileData lastLogin("data_last_login", kDefaultDate, enc, true);
        // Six values built, six entries: each default was written on construction, with no call to
        // Set.
        EXPECT_EQ(PlayerPrefs::Store().Count(), 6u);
        // Key and value are stored forms made with the openssl tool (see the
        // cipher test): "current_dudod_id" and "0".
        EXPECT_EQ(
            PlayerPrefs::GetString("efe7e7b2d080e78a897d1066a86dd7ce.vwCn882GiZ+HBtWRS0tv2SAkg0QD9004dceb6cbAbIY="),
            "cfcd208495d565ef66e7dff9f98764da.PVQe19+KWOr6Evikb/VeCw==");
        EXPECT_EQ(Raw("player_gun_data"), "d41d8cd98f00b204e9800998ecf8427e.elyzMwII1JyrammDf8RK9A==");
        EXPECT_EQ(Stored("gun_special_id"), "-1");
        EXPECT_EQ(Stored("remove_ads"), "False");
        // A whole number is written without a decimal point.
        EXPECT_EQ(Stored("sound_volume"), "1");
        EXPECT_EQ(Stored("data_last_login"), "1991-11-09 00:00:00");
        EXPECT_EQ(gunData.data(), "");
        EXPECT_EQ(static_cast<int32_t>(gunSpecialId), -1);
    }
    Restart();
    // The defaults differ from those of the first run, so a value taken from the default instead
    // of the entry would show: -1 is expected here, not 7.
    IntProfileData gunSpecialId("gun_special_id", 7, enc, true);
    StringProfileData gunData("player_gun_data", "other", enc, true);
    FloatProfileData volume("sound_volume", 0.25f, enc, true);
    DateTimeProfileData lastLogin("data_last_login", {2000, 1, 1, 0, 0, 0}, enc, true);
    EXPECT_EQ(gunSpecialId.data(), -1);
    EXPECT_EQ(gunData.data(), "");
    EXPECT_EQ(volume.data(), 1.0f);
    EXPECT_EQ(lastLogin.data(), kDefaultDate);
    // Restart has just saved, so any write made while loading would be seen here.
    EXPECT_FALSE(Wrote());
}

// Set on one value of each kind: the same value (or one the kind counts as
// the same) writes nothing, a different one rewrites the entry.
template <class V, class T>
void CheckSetOnChange(V& value, const char* tag, const T& same, const T& other, const char* otherText) {
    SCOPED_TRACE(tag);
    // Clears what building the value or an earlier check left unsaved; otherwise the first
    // expectation would fail for no fault of Set.
    ASSERT_TRUE(PlayerPrefs::Save());
    value.Set(same);
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
    value.Set(other);
    EXPECT_TRUE(PlayerPrefs::Store().HasUnsavedChanges());
    EXPECT_EQ(value.ToString(), otherText);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Set has moved the value in memory as well, so the new value is now the one compared against.
    value.Set(other);
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
}

TEST_F(ProfileDataTest, SetWritesOnlyWhenTheValueChanges) {
    BoolProfileData b("b", false, enc, true);
    IntProfileData i("i", 0, enc, true);
    LongProfileData l("l", 0, enc, true);
    FloatProfileData f("f", 1.0f, enc, true);
    DoubleProfileData d("d", 1.0, enc, true);
    StringProfileData s("s", "", enc, true);
    DateTimeProfileData t("t", kDefaultDate, enc, true);
    Vector2ProfileData v2("v2", {0, 0}, enc, true);
    Vector3ProfileData v3("v3", {1, 2, 3}, enc, true);
    Vector4ProfileData v4("v4", {}, enc, true);
    QuaternionProfileData q("q", {}, enc, true);
    RectProfileData r("r", {0, 0, 10, 20}, enc, true);

    CheckSetOnChange(b, "b", false, true, "True");
    CheckSetOnChange(i, "i", 0, -17, "-17");
    // This number does not fit in 32 bits, so it also shows that the long kind is not narrowed on
    // the way.
    CheckSetOnChange(l, "l", int64_t{0}, int64_t{-9000000000}, "-9000000000");
    CheckSetOnChange(f, "f", 1.0f, 0.5f, "0.5");
    CheckSetOnChange(d, "d", 1.0, 0.1, "0.1");
    CheckSetOnChange(s, "s", std::optional<std::string>(""), std::optional<std::string>("{\"coin\":5}"),
                     "{\"coin\":5}");
    CheckSetOnChange(t, "t", kDefaultDate, ::DateTime{2024, 2, 29, 13, 5, 9}, "2024-02-29 13:05:09");
    // Vectors that differ by about a millionth count as the same, so the first value here writes
    // nothing although it is not exactly zero. The next line does the same with 3.000001 against
    // 3.
    CheckSetOnChange(v2, "v2", engine::Vector2{0.000001f, 0}, engine::Vector2{1.5f, -2}, "1.5,-2");
    CheckSetOnChange(v3, "v3", engine::Vector3{1, 2, 3.000001f}, engine::Vector3{1, 2, 3.5f}, "1,2,3.5");
    CheckSetOnChange(v4, "v4", Vector4{}, Vector4{0, 0, 0, 0.25f}, "0,0,0,0.25");
    // The value was built from empty braces, and setting 0,0,0,1 is no change: a quaternion starts
    // as no rotation, not as four zeros.
    CheckSetOnChange(q, "q", Quaternion{0, 0, 0, 1}, Quaternion{0, 0, 0.7071068f, 0.7071068f},
                     "0,0,0.7071068,0.7071068");
    CheckSetOnChange(r, "r", engine::Rect{0, 0, 10, 20}, engine::Rect{0, 0, 10, 20.5f}, "0,0,10,20.5");
    // The checks above look at the value's own text; these two decipher the entries to see that
    // the same text reached the store.
    EXPECT_EQ(Stored("t"), "2024-02-29 13:05:09");
    EXPECT_EQ(Stored("s"), "{\"coin\":5}");

    // A not-a-number value is never equal to itself, so it always writes.
    f.Set(std::numeric_limits<float>::quiet_NaN());
    Settle();
    // Memory holds not-a-number already, yet comparing it with itself gives "different", so the
    // entry is written again.
    f.Set(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(Wrote());
    EXPECT_EQ(Stored("f"), "NaN");

    // No text differs from the empty text, but it is never written.
    Settle();
    // Memory and store part here: the value now holds no text, while the entry keeps the JSON from
    // before.
    s.Set(std::nullopt);
    EXPECT_EQ(s.data(), std::nullopt);
    EXPECT_FALSE(Wrote());
    EXPECT_EQ(Stored("s"), "{\"coin\":5}");
    // Memory holds no text, so the empty text counts as a change and does replace the entry.
    s.Set("");
    EXPECT_EQ(Stored("s"), "");
}

TEST_F(ProfileDataTest, AnAlteredEntryLoadsAsTheDefaultAndIsLeftAsItIs) {
    struct Bad {
        const char* tag;
        std::string raw;
    };
    auto stored = [](std::string_view plain) { return *enc.Encrypt(plain); };
    // A sound form of "5" in which just the 32 hash digits are put in capitals. The Base64 piece
    // must stay as it is, because there the case of a letter matters.
    std::string upperHash = stored("5");
    for (size_t k = 0; k < 32; ++k)
        upperHash[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(upperHash[k])));
    // The first two rows and the last fail as stored forms. The others decipher well but hold a
    // text their kind refuses: 2147483648 is one above the largest int, and "1,2,3" has a
    // component too many for a Vector2 and one too few for a rect. The last row keeps 7 characters
    // of Base64 after the hash and full stop, which is no multiple of four.
    const Bad bad[] = {
        {"int garbage", "garbage"},
        {"int upper hash", upperHash},
        {"int not a number", stored("12abc")},
        {"int too big", stored("2147483648")},
        {"bool", stored("yes")},
        {"float comma", stored("0,5")},
        {"date device form", stored("11/9/1991 12:00:00 AM")},
        {"date invalid", stored("2023-02-29 00:00:00")},
        {"vector no comma", stored("1.5")},
        {"vector extra component", stored("1,2,3")},
        {"rect short", stored("1,2,3")},
        {"text", stored("x").substr(0, 40)},
    };
    for (const auto& b : bad) PutRaw(b.tag, b.raw);
    // Saves the planted entries and reopens the store, so the values below load them as a new run
    // would.
    Restart();

    // The four int defaults differ from one another, so a mix-up between entries would show.
    IntProfileData i1("int garbage", 11, enc, true);
    IntProfileData i2("int upper hash", 12, enc, true);
    IntProfileData i3("int not a number", 13, enc, true);
    IntProfileData i4("int too big", 14, enc, true);
    BoolProfileData b1("bool", true, enc, true);
    FloatProfileData f1("float comma", 0.25f, enc, true);
    DateTimeProfileData t1("date device form", kDefaultDate, enc, true);
    DateTimeProfileData t2("date invalid", kDefaultDate, enc, true);
    Vector2ProfileData v1("vector no comma", {3, 4}, enc, true);
    Vector2ProfileData v2("vector extra component", {5, 6}, enc, true);
    RectProfileData r1("rect short", {1, 1, 1, 1}, enc, true);
    StringProfileData s1("text", "default", enc, true);

    EXPECT_EQ(i1.data(), 11);
    EXPECT_EQ(i2.data(), 12);
    EXPECT_EQ(i3.data(), 13);
    EXPECT_EQ(i4.data(), 14);
    EXPECT_TRUE(b1.data());
    EXPECT_EQ(f1.data(), 0.25f);
    EXPECT_EQ(t1.data(), kDefaultDate);
    EXPECT_EQ(t2.data(), kDefaultDate);
    EXPECT_EQ(v1.data(), (engine::Vector2{3, 4}));
    EXPECT_EQ(v2.data(), (engine::Vector2{5, 6}));
    EXPECT_EQ(r1.data().width, 1.0f);
    EXPECT_EQ(s1.data(), std::nullopt) << "a text loads as no text, not as its default";

    // Nothing was repaired, and setting the default (no text for the text
    // kind) writes nothing because memory already holds it.
    EXPECT_FALSE(Wrote());
    // Setting a value to the default it fell back on does not repair the entry, since Set looks at
    // memory and not at the store.
    i1.Set(11);
    b1.Set(true);
    t1.Set(kDefaultDate);
    v1.Set({3, 4});
    s1.Set(std::nullopt);
    EXPECT_FALSE(Wrote());
    // Compared in stored form, so even encrypting the same text anew in another shape would be
    // noticed.
    for (const auto& b : bad) EXPECT_EQ(Raw(b.tag), b.raw) << b.tag;
    // A real change replaces the bad entry.
    i1.Set(5);
    // 5 differs from the 11 in memory, so this Set goes through and the entry is sound again.
    EXPECT_EQ(Stored("int garbage"), "5");
}

TEST_F(ProfileDataTest, StoredTextsReadTheSameInAnyLocale) {
    // Under this locale a stream would write 1234.75 as "1.234,75".
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale object takes over the facet and frees it, so there is no delete. The previous
    // global locale is kept so that it can be put back.
    const std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    FloatProfileData f("f", 0.5f, enc, true);
    // The texts are made when a value is built or set, so this must happen before the old locale
    // returns.
    f.Set(1234.75f);
    Vector2ProfileData v("v", {0.5f, -1.25f}, enc, true);
    DoubleProfileData d("d", 1234567.5, enc, true);
    // Put back before the checks, so that the rest of this test and those after it run as usual.
    std::locale::global(old);
    EXPECT_EQ(Stored("f"), "1234.75");
    // The comma parts the components. With a comma as decimal sign this would read "0,5,-1,25" and
    // could not be split again.
    EXPECT_EQ(Stored("v"), "0.5,-1.25");
    EXPECT_EQ(Stored("d"), "1234567.5");

    // What each kind accepts when reading.
    PutRaw("b1", *enc.Encrypt("  tRUe \t"));
    PutRaw("b2", *enc.Encrypt("FALSE"));
    PutRaw("i", *enc.Encrypt(" -42 "));
    PutRaw("f2", *enc.Encrypt("1.234568E+07"));
    PutRaw("t", *enc.Encrypt("2031-12-31 23:59:59"));
    PutRaw("q", *enc.Encrypt(" 0 , 0 ,1, 0"));
    // Capitals and outer blanks do not matter to the bool kind. The values here have defaults
    // other than the expected result, so the result must come from the entry.
    EXPECT_TRUE(BoolProfileData("b1", false, enc, true).data());
    EXPECT_FALSE(BoolProfileData("b2", true, enc, true).data());
    EXPECT_EQ(IntProfileData("i", 0, enc, true).data(), -42);
    EXPECT_EQ(FloatProfileData("f2", 0, enc, true).data(), 12345680.0f);
    EXPECT_EQ(DateTimeProfileData("t", kDefaultDate, enc, true).data(), (::DateTime{2031, 12, 31, 23, 59, 59}));
    EXPECT_EQ(QuaternionProfileData("q", {}, enc, true).data(), (Quaternion{0, 0, 1, 0}));
}

TEST(NumberText, GeneralFormatWithSevenOrFifteenDigits) {
    struct F {
        float v;
        const char* text;
    };
    // Floats keep seven significant digits. 1234567 has seven and stays plain; 12345678 has eight,
    // so it is rounded and takes an exponent. On the small side 0.0001 is still plain and 0.00001
    // is not.
    const F floats[] = {
        {0.5f, "0.5"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.3333333"},
        {12345678.0f, "1.234568E+07"},
        {1234567.0f, "1234567"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {-1.5f, "-1.5"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : floats) EXPECT_EQ(NumberText::FormatFloat(c.v), c.text) << c.text;
    EXPECT_EQ(NumberText::FormatFloat(std::nanf("")), "NaN");
    EXPECT_EQ(NumberText::FormatDouble(0.1), "0.1");
    // A double keeps fifteen digits where a float keeps seven.
    EXPECT_EQ(NumberText::FormatDouble(1.0 / 3), "0.333333333333333");

    EXPECT_EQ(NumberText::ParseFloat("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberText::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(*NumberText::ParseFloat("NaN")));
    EXPECT_EQ(NumberText::ParseFloat("+2"), 2.0f);
    // The smallest float above zero must survive reading and not become zero.
    EXPECT_EQ(NumberText::ParseFloat("1.401298E-45"), std::numeric_limits<float>::denorm_min());
    // A comma is neither decimal sign nor thousands mark, the whole text must be a number, and
    // 1E+39 is refused because it is beyond a float's range rather than read as infinity.
    for (const char* no : {"", " ", "1,5", "1.000,5", "1.5x", "abc", "+-1", "1E+39", "0x10"})
        EXPECT_EQ(NumberText::ParseFloat(no), std::nullopt) << '"' << no << '"';
    EXPECT_EQ(NumberText::ParseInt("-2147483648"), std::numeric_limits<int32_t>::min());
    // The first is one above the largest int and must not wrap round to a negative one. Fractions,
    // exponents and inner blanks are no part of an int.
    for (const char* no : {"2147483648", "1.0", "1e3", "", "--1", "12 3"})
        EXPECT_EQ(NumberText::ParseInt(no), std::nullopt) << '"' << no << '"';
}

TEST(DateTimeText, OneFixedFormToTheSecond) {
    EXPECT_EQ(DateTimeProfileData::Format(kDefaultDate), "1991-11-09 00:00:00");
    // The year is filled up to four digits with zeros.
    EXPECT_EQ(DateTimeProfileData::Format({1, 1, 1, 0, 0, 0}), "0001-01-01 00:00:00");
    // Years that do not fit four digits, 12000 and -44, must also come back unchanged.
    for (const ::DateTime& d :
         {::DateTime{1, 1, 1, 0, 0, 0}, ::DateTime{9999, 12, 31, 23, 59, 59}, ::DateTime{2024, 2, 29, 7, 8, 9},
          ::DateTime{12000, 6, 1, 0, 0, 0}, ::DateTime{-44, 3, 15, 12, 0, 0}})
        EXPECT_EQ(DateTimeProfileData::Parse(DateTimeProfileData::Format(d)), d) << DateTimeProfileData::Format(d);
    // Parts need their full two digits, exactly one blank stands between date and time, and a
    // well-formed date must exist in the calendar: 2023 has no 29 February.
    for (const char* no : {"1991-11-9 00:00:00", "1991-11-09T00:00:00", "1991-11-09 24:00:00", "1991-13-09 00:00:00",
                           "2023-02-29 00:00:00", "1991-11-09 00:00", "1991-11-09 00:00:00.5", "11/9/1991 12:00:00 AM",
                           "", "1991-11-09  00:00:00"})
        EXPECT_EQ(DateTimeProfileData::Parse(no), std::nullopt) << '"' << no << '"';
    // Blanks and line ends around the text are ignored, unlike those inside it.
    EXPECT_EQ(DateTimeProfileData::Parse(" 1991-11-09 00:00:00\n"), kDefaultDate);
}

TEST_F(ProfileDataTest, BitMaskUsesBitsZeroToThirtyOne) {
    // This kind takes no switch for automatic initialisation; it writes its default at once, as
    // the next line shows.
    IntBitMaskProfileData mask("mask", 0, enc);
    EXPECT_EQ(Stored("mask"), "0");
    // Bit 31 is the sign bit of the int, so with this bit alone the value is -2147483648.
    mask.turnOn(31);
    EXPECT_LT(mask.data(), 0);
    EXPECT_TRUE(mask.isOn(31));
    EXPECT_EQ(Stored("mask"), "-2147483648");
    Settle();
    // Numbers outside 0 to 31 are ignored, not wrapped round: 32 must not end up as bit 0, nor 40
    // as bit 8.
    mask.turnOn(32);
    mask.turnOff(40);
    mask.turnOn(-1);
    EXPECT_FALSE(Wrote());
    EXPECT_FALSE(mask.isOn(40));
    EXPECT_FALSE(mask.isOn(32));
    EXPECT_FALSE(mask.isOn(-1));
    mask.turnOn(0);
    mask.turnOn(4);
    // Bit 31 gives 0x80000000, bit 4 gives 0x10 and bit 0 gives 1.
    EXPECT_EQ(mask.data(), static_cast<int32_t>(0x80000011u));
    Settle();
    mask.turnOn(4);  // already on: written all the same
    EXPECT_TRUE(Wrote());
    mask.turnOff(31);
    // The second call finds the bit already off and must leave it so; flipping it would turn it on
    // again.
    mask.turnOff(31);
    // With bit 31 gone, bits 4 and 0 remain: 16 + 1 = 17.
    EXPECT_EQ(mask.data(), 17);
    EXPECT_FALSE(mask.isOn(1));
    Restart();
    IntBitMaskProfileData again("mask", 0, enc);
    EXPECT_TRUE(again.isOn(4));
    EXPECT_EQ(again.data(), 17);
}

TEST_F(ProfileDataTest, WithoutAutoInitialisationNothingIsReadOrWritten) {
    PutRaw("i", *enc.Encrypt("5"));
    Settle();
    // The entry says 5 and the default is 9, yet the value holds 0: with the switch off neither is
    // looked at.
    IntProfileData i("i", 9, enc, false);
    FloatProfileData f("f", 9, enc, false);
    StringProfileData s("s", "x", enc, false);
    EXPECT_EQ(i.data(), 0);
    EXPECT_EQ(f.data(), 0.0f);
    EXPECT_EQ(s.data(), std::nullopt);
    EXPECT_FALSE(Wrote());
    // The default was not written either, so the entry is still missing.
    EXPECT_FALSE(PlayerPrefs::HasKey(Key("f")));
}

TEST_F(ProfileDataTest, SavedValuesComeBackInTheNextRun) {
    // The name is in UTF-8 bytes beyond ASCII, which must pass through cipher and store unchanged.
    const std::string json = "{\"name\":\"\xd9\x85\xd8\xb1\xd8\xad\xd9\x84\xd9\x87\",\"coins\":1250}";
    {
        FloatProfileData music("music_volume", 1.0f, enc, true);
        StringProfileData resources("player_resources_data", "", enc, true);
        DateTimeProfileData gift("date_get_gift", kDefaultDate, enc, true);
        LongProfileData big("big", 0, enc, true);
        music.Set(0.8f);
        resources.Set(json);
        gift.Set(::DateTime{2025, 3, 1, 18, 30, 5});
        // The lowest 64-bit number has no positive counterpart, so reading the digits first and
        // negating afterwards would overflow.
        big.Set(std::numeric_limits<int64_t>::min());
    }
    Restart();
    // 0.8 has no exact binary form, but its short decimal text leads back to the same float, so an
    // exact comparison holds.
    EXPECT_EQ(FloatProfileData("music_volume", 1.0f, enc, true).data(), 0.8f);
    EXPECT_EQ(StringProfileData("player_resources_data", "", enc, true).data(), json);
    EXPECT_EQ(DateTimeProfileData("date_get_gift", kDefaultDate, enc, true).data(),
              (::DateTime{2025, 3, 1, 18, 30, 5}));
    EXPECT_EQ(LongProfileData("big", 0, enc, true).data(), std::numeric_limits<int64_t>::min());
    // The four values built since the restart found their entries, so nothing was written.
    EXPECT_FALSE(Wrote());
}

}  // namespace
