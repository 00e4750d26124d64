#pragma once
// The event bus's own small logging class: composite formatting ("{0}") onto
// the engine's console. Nothing switches it off.
#include <string>
#include <string_view>

#include "core/TextFormat.h"
#include "engine/core/Object.h"

class Common {
public:
    static void Log(std::string_view message);
    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        Log(std::string_view(TextFormat::Format(format, args...)));
    }
    // A warning tied to a context object (named in the line).
    static void LogWarning(std::string_view message, const engine::Object* context);
    template <class... Args>
    static void LogWarning(const engine::Object* context, std::string_view format, const Args&... args) {
        LogWarning(std::string_view(TextFormat::Format(format, args...)), context);
    }
    // The warning only when the condition is false.
    static void Warning(bool condition, std::string_view message, const engine::Object* context = nullptr) {
        if (!condition) LogWarning(message, context);
    }
    // An error line when the condition is false; never throws to the caller.
    static void Assert(bool condition, std::string_view message = "Assertion failed");
    template <class... Args>
    static void Assert(bool condition, std::string_view format, const Args&... args) {
        if (!condition) Assert(false, std::string_view(TextFormat::Format(format, args...)));
    }
};
