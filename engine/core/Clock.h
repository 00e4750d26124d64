#pragma once
// The device's local date and time of day. Game code asks the device clock
// here and nowhere else, so that a test can put a clock of its own in its
// place (a session that spans two runs, a clock set back an hour...).
#include <functional>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool operator==(const LocalDateTime&) const = default;
};

class Clock {
public:
    using Source = std::function<LocalDateTime()>;

    // The device's local time, or the replacement's when one is set.
    static LocalDateTime Now();
    // Replaces the device clock; an empty source puts the device back.
    static void SetSource(Source source);
};

}  // namespace engine
