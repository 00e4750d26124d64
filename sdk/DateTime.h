#pragma once
// A plain calendar date and time of day, to the second, with no time zone.
// Fields are expected in range (month 1..12, day 1..days of the month, hour
// 0..23, minute and second 0..59); FromUnixSeconds and AddSeconds always give
// such values. Ordering compares the fields from the year down, which is the
// time order for in-range values.
#include <compare>
#include <cstdint>

struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    constexpr bool operator==(const DateTime&) const = default;
    constexpr auto operator<=>(const DateTime&) const = default;

    static constexpr bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
    static constexpr int DaysInMonth(int y, int m) {
        constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (m < 1 || m > 12) return 0;
        return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
    }

    constexpr bool IsValid() const {
        return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 &&
               minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
    }

    // Seconds since 1970-01-01 00:00:00 (negative before it).
    constexpr int64_t ToUnixSeconds() const {
        return DaysFromCivil(year, month, day) * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
    }

    static constexpr DateTime FromUnixSeconds(int64_t seconds) {
        int64_t days = seconds / 86400;
        int64_t rest = seconds % 86400;
        if (rest < 0) {
            rest += 86400;
            days -= 1;
        }
        DateTime d = CivilFromDays(days);
        d.hour = static_cast<int>(rest / 3600);
        d.minute = static_cast<int>(rest / 60 % 60);
        d.second = static_cast<int>(rest % 60);
        return d;
    }

    constexpr DateTime AddSeconds(int64_t seconds) const { return FromUnixSeconds(ToUnixSeconds() + seconds); }

    // to - from, in seconds.
    static constexpr int64_t SecondsBetween(const DateTime& from, const DateTime& to) {
        return to.ToUnixSeconds() - from.ToUnixSeconds();
    }

private:
    // Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
    static constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
        y -= m <= 2;
        const int64_t era = (y >= 0 ? y : y - 399) / 400;
        const int64_t yoe = y - era * 400;
        const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    }
    static constexpr DateTime CivilFromDays(int64_t z) {
        z += 719468;
        const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
        const int64_t doe = z - era * 146097;
        const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const int64_t mp = (5 * doy + 2) / 153;
        const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
        const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
        DateTime r;
        r.year = static_cast<int>(yoe + era * 400 + (m <= 2));
        r.month = m;
        r.day = d;
        return r;
    }
};
