/*
 * Pins the exact text that the number and placeholder formatter produces, case by case, for
 * integers, floats and doubles. Rounding goes half to even on the decimal digits, a result that
 * rounds to zero loses its minus sign, and the program's locale has no influence. Malformed
 * placeholders stay in the text and are logged as errors, while an unusable number format falls
 * back to the general form with a warning.
 */
#include "core/TextFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include "engine/core/Log.h"

namespace {

// The result is held as a string of its own, so the formatter has already run for every case when
// the list reaches the comparison.
struct Case {
    std::string got;
    const char* expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
    int i = 0;
    for (const auto& c : cases) {
        // The cases have no names, so a failure is found by its position in the list, counted from
        // 0.
        EXPECT_EQ(c.got, c.expected) << "case " << i;
        ++i;
    }
}

TEST(TextFormatTest, N0GroupsThousands) {
    // The lowest int and int64_t have no positive counterpart in their own type, so their digits
    // cannot be had by simply negating the value. The minus sign takes no part in the grouping:
    // -999 has no comma and -100000 has one.
    ExpectAll({
        {TextFormat::N0(0), "0"},
        {TextFormat::N0(7), "7"},
        {TextFormat::N0(999), "999"},
        {TextFormat::N0(1000), "1,000"},
        {TextFormat::N0(12345), "12,345"},
        {TextFormat::N0(1234567), "1,234,567"},
        {TextFormat::N0(-1234567), "-1,234,567"},
        {TextFormat::N0(-999), "-999"},
        {TextFormat::N0(-100000), "-100,000"},
        {TextFormat::N0(std::numeric_limits<int>::min()), "-2,147,483,648"},
        {TextFormat::N0(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808"},
        {TextFormat::N0(std::numeric_limits<uint64_t>::max()), "18,446,744,073,709,551,615"},
    });
}

TEST(TextFormatTest, N0OfFloatsRoundsHalvesToEven) {
    // An exact half goes to the even neighbour, so 2.5 gives 2 and 7.5 gives 8, and likewise
    // 1234.5 gives 1,234 but 1235.5 gives 1,236. The floats next to 2.5 on either side, 2.4999998
    // and 2.5000002, are no halves and round normally to 2 and 3.
    ExpectAll({
        {TextFormat::N0(2.5f), "2"},
        {TextFormat::N0(7.5f), "8"},
        {TextFormat::N0(0.5f), "0"},
        {TextFormat::N0(1.5f), "2"},
        {TextFormat::N0(-2.5f), "-2"},
        {TextFormat::N0(-0.4f), "0"},
        {TextFormat::N0(2.4999998f), "2"},
        {TextFormat::N0(2.5000002f), "3"},
        {TextFormat::N0(1234.5f), "1,234"},
        {TextFormat::N0(1235.5f), "1,236"},
        {TextFormat::N0(16777216.0f), "16,777,216"},
        {TextFormat::N0(1e20f), "100,000,000,000,000,000,000"},
        {TextFormat::N0(2.5), "2"},
        {TextFormat::N0(1234567.49), "1,234,567"},
        {TextFormat::N0(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {TextFormat::N0(-std::numeric_limits<float>::infinity()), "-Infinity"},
    });
}

TEST(TextFormatTest, FixedAndNumberDecimals) {
    // Rounding starts from the shortest decimal text of the value, not from its binary content.
    // The float 0.35 is stored slightly below 0.35 and would give 0.3, yet its text is an exact
    // half and goes to the even digit, 0.4. In 9.96 the rounding carries into a new leading digit,
    // giving 10.0.
    ExpectAll({
        {TextFormat::Fixed(1.25f, 1), "1.2"},
        {TextFormat::Fixed(1.35f, 1), "1.4"},  // the float's shortest text is 1.35
        {TextFormat::Fixed(0.35f, 1), "0.4"},
        {TextFormat::Fixed(2.0f, 2), "2.00"},
        {TextFormat::Fixed(0.005f, 2), "0.00"},
        {TextFormat::Fixed(0.0051f, 2), "0.01"},
        {TextFormat::Fixed(9.96f, 1), "10.0"},
        {TextFormat::Fixed(-0.04f, 1), "0.0"},
        {TextFormat::Fixed(-1.26f, 1), "-1.3"},
        {TextFormat::Fixed(1234.5f, 1), "1234.5"},
        {TextFormat::Fixed(0.1, 3), "0.100"},
        {TextFormat::Fixed(3.0f, 0), "3"},
        {TextFormat::Number(1234567.891, 2), "1,234,567.89"},
        {TextFormat::Number(-1234.5f, 1), "-1,234.5"},
    });
}

TEST(TextFormatTest, GeneralFormOfFloats) {
    // A float shows at most 7 significant digits and a double at most 15, which hides the binary
    // tail of 0.1 + 0.2. Larger numbers switch to an exponent: 1234567 stays plain, while 12345678
    // becomes 1.234568E+07. On the small side 0.0001 is still plain and 0.00001 is not.
    ExpectAll({
        {TextFormat::General(0.5f), "0.5"},
        {TextFormat::General(0.1f), "0.1"},
        {TextFormat::General(1.0f), "1"},
        {TextFormat::General(-0.0f), "0"},
        {TextFormat::General(9.81f), "9.81"},
        {TextFormat::General(1.0f / 3.0f), "0.3333333"},
        {TextFormat::General(1234567.0f), "1234567"},
        {TextFormat::General(12345678.0f), "1.234568E+07"},
        {TextFormat::General(0.0001f), "0.0001"},
        {TextFormat::General(0.00001f), "1E-05"},
        {TextFormat::General(-1.5e-7f), "-1.5E-07"},
        {TextFormat::General(100.0f), "100"},
        {TextFormat::General(0.1 + 0.2), "0.3"},
        {TextFormat::General(1.0 / 3.0), "0.333333333333333"},
        {TextFormat::General(1e15), "1E+15"},
        {TextFormat::General(123456789012345.0), "123456789012345"},
        {TextFormat::General(std::numeric_limits<double>::infinity()), "Infinity"},
    });
}

TEST(TextFormatTest, FormatFillsPlaceholders) {
    // A width after the comma pads on the left when positive and on the right when negative, so 42
    // in 5 places becomes three spaces and 42. The D form counts digits without the sign, hence
    // -007 for a width of 3. Doubled braces stand for one literal brace, and a number format given
    // to a text argument is ignored.
    ExpectAll({
        {TextFormat::Format("{0} of {1}", 3, 10), "3 of 10"},
        {TextFormat::Format("+{0:n0}", 1234567), "+1,234,567"},
        {TextFormat::Format("-{0:n0}", 2500), "-2,500"},
        {TextFormat::Format("x{0:n0}", 7.5f), "x8"},
        {TextFormat::Format("TIPS: {0}", std::string("Jump!")), "TIPS: Jump!"},
        {TextFormat::Format("{1}{0}{1}", "a", "b"), "bab"},
        {TextFormat::Format("{0:00}:{1:00}", 5, 7), "05:07"},
        {TextFormat::Format("{0:00}:{1:00}", 125, 0), "125:00"},
        {TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", 3, 4, 59), "03:04:59"},
        {TextFormat::Format("{0:d3}", -7), "-007"},
        {TextFormat::Format("{0:f1}", 2.25f), "2.2"},
        {TextFormat::Format("{0:f2}s", 0.5f), "0.50s"},
        {TextFormat::Format("{0:F1}", 3), "3.0"},
        {TextFormat::Format("{0:0.00}", 1.005f), "1.00"},
        {TextFormat::Format("{0}%", 12.5f), "12.5%"},
        {TextFormat::Format("{0}", 0.1f), "0.1"},
        {TextFormat::Format("{0} {1}", true, false), "True False"},
        {TextFormat::Format("{0}", 'x'), "x"},
        {TextFormat::Format("{0:n2}", 1234.5), "1,234.50"},
        {TextFormat::Format("{0:n}", 1234), "1,234.00"},
        {TextFormat::Format("[{0,5}][{1,-4}]", 42, "ab"), "[   42][ab  ]"},
        {TextFormat::Format("{{{0}}}", 1), "{1}"},
        {TextFormat::Format("no placeholders"), "no placeholders"},
        {TextFormat::Format("{0:n0} {0}", 1000), "1,000 1000"},
        {TextFormat::Format("{0:n0}", "text"), "text"},
    });
}

TEST(TextFormatTest, BadPlaceholdersAreKeptAndLogged) {
    struct Bad {
        std::string got;
        const char* expected;
    };
    // The capture must exist before the array below, because the formatter runs, and logs, while
    // the array is being initialised.
    engine::LogCapture log;
    const Bad cases[] = {
        {TextFormat::Format("{2} of {1}", 1, 2), "{2} of 2"},
        {TextFormat::Format("{0", 1), "{0"},
        {TextFormat::Format("a}b", 1), "a}b"},
        {TextFormat::Format("{x}", 1), "{x}"},
        {TextFormat::Format("{}", 1), "{}"},
        {TextFormat::Format("{0,z}", 1), "{0,z}"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
    // One error per case: a bad placeholder does not stop the rest of the text, so "{2} of {1}"
    // with two arguments still fills {1}.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), std::size(cases));
    EXPECT_TRUE(log.Contains("[TextFormat] Invalid placeholder={2}"));

    log.Clear();
    EXPECT_EQ(TextFormat::Format("{0:q7}", 1.5f), "1.5");
    EXPECT_EQ(TextFormat::Format("{0:D2}", 1.5f), "1.5");  // D takes whole numbers only
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains("[TextFormat] Unknown number format=q7"));
}

// A locale with a decimal comma and "." between groups, as on many phones.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's numeric value is the group size, so this means groups of three, repeated to
    // the left.
    std::string do_grouping() const override { return "\3"; }
};

TEST(TextFormatTest, TextsIgnoreTheProgramLocale) {
    // The new locale takes ownership of the facet and frees it, so there is no delete. Setting the
    // global locale returns the previous one, which is kept for restoring.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const std::string general = TextFormat::General(0.5f);
    const std::string fixed = TextFormat::Fixed(1234.5, 2);
    const std::string grouped = TextFormat::Format("{0:n1} {1}", 12345.5f, 1234567);
    // Restored before the first expectation, so that a failing check cannot leave later tests
    // running under the comma locale.
    std::locale::global(saved);
    EXPECT_EQ(general, "0.5");
    EXPECT_EQ(fixed, "1234.50");
    EXPECT_EQ(grouped, "12,345.5 1234567");
}

}  // namespace
