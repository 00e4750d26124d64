#pragma once
// The game's logging wrapper; always on. Every line reaches the engine's log sink.
#include <exception>
#include <string>
#include <string_view>

class DebugCustom {
public:
    static void Log(std::string_view content);
    static void LogWarning(std::string_view content);
    static void LogError(std::string_view content);
    // The error with what the exception says about itself.
    static void LogException(const std::exception& e);
};
