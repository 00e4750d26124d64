#pragma once
// The platform services' command-line options: --clock-url URL (the server
// clock's web service; none: the local clock) and --ads local|none (the local
// ad panel, or a provider that never has an ad). Without --ads the setting
// "ads" of "Settings/services" chooses, else local.
#include <string>
#include <string_view>

class ServiceOptions {
public:
    static constexpr const char* kClockUrl = "--clock-url";
    static constexpr const char* kAds = "--ads";
    static const char* Usage();
    // Installs the choices; false (and why) on a bad value.
    static bool Apply(std::string_view clockUrl, std::string_view ads, bool headless, std::string* error);
    // Real seconds of the local ad panel's countdown in a window.
    static constexpr float kWindowedCountdown = 5;
};
