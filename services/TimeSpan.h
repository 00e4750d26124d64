#pragma once
// A signed length of time in seconds, with its components as a clock shows
// them (each cut toward zero, so a negative span has negative components).
#include <cmath>
#include <cstdint>

struct TimeSpan {
    double totalSeconds = 0;

    int64_t WholeSeconds() const { return static_cast<int64_t>(std::trunc(totalSeconds)); }
    int Days() const { return static_cast<int>(WholeSeconds() / 86400); }
    int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
    int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
    int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }
};
