/*
 * Forwards each logging call to the engine's log at the matching level.
 */
#include "core/DebugCustom.h"

#include <typeinfo>

#include "engine/core/Log.h"

void DebugCustom::Log(std::string_view content) { engine::Log::Info(content); }
void DebugCustom::LogWarning(std::string_view content) { engine::Log::Warning(content); }
void DebugCustom::LogError(std::string_view content) { engine::Log::Error(content); }
void DebugCustom::LogException(const std::exception& e) {
    // typeid on a polymorphic reference names the derived type, not std::exception.
    engine::Log::Exception(std::string(typeid(e).name()) + ": " + e.what());
}
