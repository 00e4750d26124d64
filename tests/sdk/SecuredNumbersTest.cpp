/*
 * Round-trips numbers through the four masked number classes and checks that what comes out is bit
 * for bit what went in. Floating-point values are compared as integers through TypeConverter,
 * because == would call the two zeros equal and a not-a-number unequal to itself. A second test
 * looks at the masks and the held words, and the last one pins TypeConverter to known IEEE 754
 * patterns, on which the comparisons rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sdk/SecuredDouble.h"
#include "sdk/SecuredFloat.h"
#include "sdk/SecuredInt.h"
#include "sdk/SecuredLong.h"
#include "sdk/TypeConverter.h"

using namespace Kestrum::Sdk::SecurityHelper;

namespace {

TEST(SecuredNumbers, EveryValueAndBitPatternComesBackUnchanged) {
    for (int32_t v : {0, 1, -1, 500, -1000000000, 999999999, std::numeric_limits<int32_t>::min(),
                      std::numeric_limits<int32_t>::max()}) {
        SecuredInt s(v);
        EXPECT_EQ(static_cast<int32_t>(s), v);
        // The complement differs in all 32 bits, so a second write must replace the whole value:
        // 500 becomes -501.
        s.SetValue(~v);
        EXPECT_EQ(s.Value(), ~v);
    }
    // 1 << 40 does not fit in 32 bits, so a value cut to an int on the way would show.
    for (int64_t v : {int64_t{0}, int64_t{-1}, int64_t{1} << 40, std::numeric_limits<int64_t>::min(),
                      std::numeric_limits<int64_t>::max()})
        EXPECT_EQ(SecuredLong(v).Value(), v);

    // Bit patterns: both zeros, infinities, the smallest subnormal, quiet and
    // signalling not-a-number values with payloads.
    for (uint32_t bits : {0x00000000u, 0x80000000u, 0x7F800000u, 0xFF800000u, 0x00000001u, 0x7FC00000u, 0x7F800001u,
                          0xFFC12345u, 0x3F000000u})
        EXPECT_EQ(
            TypeConverter::FloatToInt(SecuredFloat(TypeConverter::IntToFloat(static_cast<int32_t>(bits))).Value()),
            static_cast<int32_t>(bits))
            << std::hex << bits;
    for (uint64_t bits : {0x0ull, 0x8000000000000000ull, 0x7FF0000000000000ull, 0x0000000000000001ull,
                          0x7FF8000000000000ull, 0x7FF0000000000001ull, 0xFFFABCDEF0123456ull})
        EXPECT_EQ(
            TypeConverter::DoubleToLong(SecuredDouble(TypeConverter::LongToDouble(static_cast<int64_t>(bits))).Value()),
            static_cast<int64_t>(bits))
            << std::hex << bits;

    EXPECT_EQ(SecuredInt().Value(), 0);
    EXPECT_EQ(SecuredFloat().Value(), 0.0f);
    EXPECT_EQ(SecuredFloat(0.5f).ToString(), "0.5");
}

TEST(SecuredNumbers, MasksAreInRangeAndTheHeldWordIsNotThePlainNumber) {
    const int64_t masks[] = {SecuredInt::XorKey(), SecuredLong::XorKey(), SecuredFloat::XorKey(),
                             SecuredDouble::XorKey()};
    for (int64_t m : masks) {
        EXPECT_GE(m, -1000000000);
        EXPECT_LT(m, 1000000000);
    }
    // 64-bit masks are sign-extended 32-bit numbers.
    for (int64_t m : {SecuredLong::XorKey(), SecuredDouble::XorKey()}) {
        // The shift keeps the sign: a mask of 7 leaves 0 here and a mask of -5 leaves -1.
        const int64_t upper = m >> 32;
        EXPECT_TRUE(upper == 0 || upper == -1) << m;
    }
    // XOR with 0 changes nothing, so the inequality can be asked for only when the mask is not 0.
    if (SecuredInt::XorKey() != 0) {
        EXPECT_NE(SecuredInt(500).InternalValue(), 500);
    }
    if (SecuredFloat::XorKey() != 0) {
        EXPECT_NE(SecuredFloat(0.5f).InternalValue(), TypeConverter::FloatToInt(0.5f));
    }
    if (SecuredLong::XorKey() != 0) {
        EXPECT_NE(SecuredLong(500).InternalValue(), 500);
    }
}

TEST(TypeConverter, ReinterpretsBitsWithoutConverting) {
    // 1.0f has the biased exponent 127, and 127 << 23 is 0x3F800000; a numeric conversion would
    // give 1.
    EXPECT_EQ(TypeConverter::FloatToInt(1.0f), 0x3F800000);
    EXPECT_EQ(TypeConverter::IntToFloat(0x40490FDB), 3.14159274f);
    EXPECT_EQ(TypeConverter::DoubleToLong(1.0), 0x3FF0000000000000);
    EXPECT_EQ(TypeConverter::LongToDouble(0x4000000000000000), 2.0);
}

}  // namespace
