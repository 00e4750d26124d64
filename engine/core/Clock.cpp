/*
 * Gives the local date and time from an installed source if there is one, else from system_clock
 * broken down by localtime_r. The source sits in a function-local static, built on first use, so
 * it can be set during static initialization too.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
Clock::Source& Replacement() {
    static Clock::Source source;
    return source;
}

LocalDateTime DeviceNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    LocalDateTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second reads as the last ordinary one.
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // The remainder takes the sign of the count, so before 1970 a remainder of -250 reads as 750.
    t.millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
    return t;
}
}  // namespace

LocalDateTime Clock::Now() {
    if (const Source& source = Replacement()) return source();
    return DeviceNow();
}

void Clock::SetSource(Source source) { Replacement() = std::move(source); }

}  // namespace engine
