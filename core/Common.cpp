#include "core/Common.h"

#include "engine/core/Log.h"

void Common::Log(std::string_view message) { engine::Log::Info(message); }

// The context only says which object a line is about; the console has no
// object to highlight, so the text goes out as it is.
void Common::LogWarning(std::string_view message, const engine::Object* context) { engine::Log::Warning(message); }

void Common::Assert(bool condition, std::string_view message) {
    if (!condition) engine::Log::Error(message);
}
