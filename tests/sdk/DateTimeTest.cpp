/*
 * Checks that calendar dates turn into Unix seconds and back, sort by time, and are refused when
 * no such day or hour exists.
 */
#include "sdk/DateTime.h"

#include <gtest/gtest.h>

namespace {

// Each row is checked in both directions. The second before 1970 is -1, and 2100 has no 29
// February.
TEST(DateTimeTest, UnixSecondsBothWays) {
    struct Case {
        DateTime date;
        int64_t seconds;
    } cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{1991, 11, 9, 0, 0, 0}, 689644800},
        {{2000, 2, 29, 12, 30, 15}, 951827415},
        {{2018, 4, 8, 15, 29, 32}, 1523201372},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{2100, 3, 1, 0, 0, 0}, 4107542400},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.ToUnixSeconds(), c.seconds) << c.seconds;
        EXPECT_EQ(DateTime::FromUnixSeconds(c.seconds), c.date) << c.seconds;
        EXPECT_TRUE(c.date.IsValid());
    }
}

TEST(DateTimeTest, OrderAndDifference) {
    const DateTime a{2019, 12, 31, 23, 59, 59};
    const DateTime b = a.AddSeconds(1);
    EXPECT_EQ(b, (DateTime{2020, 1, 1, 0, 0, 0}));
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_EQ(DateTime::SecondsBetween(a, b), 1);
    EXPECT_EQ(DateTime::SecondsBetween(b, a), -1);
    // 2020 is a leap year, so 29 February lies between these dates and makes two days; the next
    // line has one.
    EXPECT_EQ(DateTime::SecondsBetween({2020, 2, 28, 0, 0, 0}, {2020, 3, 1, 0, 0, 0}), 2 * 86400);
    EXPECT_EQ(DateTime::SecondsBetween({2019, 2, 28, 0, 0, 0}, {2019, 3, 1, 0, 0, 0}), 86400);
    // The month outweighs the day: 31 January comes before 1 February.
    EXPECT_LT((DateTime{2020, 1, 31, 0, 0, 0}), (DateTime{2020, 2, 1, 0, 0, 0}));
}

TEST(DateTimeTest, Validity) {
    EXPECT_FALSE((DateTime{2019, 2, 29, 0, 0, 0}).IsValid());
    EXPECT_TRUE((DateTime{2000, 2, 29, 0, 0, 0}).IsValid());
    // Century years are leap years only when 400 divides them: 2000 is, 1900 is not.
    EXPECT_FALSE((DateTime{1900, 2, 29, 0, 0, 0}).IsValid());
    EXPECT_FALSE((DateTime{2020, 13, 1, 0, 0, 0}).IsValid());
    EXPECT_FALSE((DateTime{2020, 1, 1, 24, 0, 0}).IsValid());
}

}  // namespace
