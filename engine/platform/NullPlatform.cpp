/*
 * Creates the headless platform and hands its ownership to the caller.
 */
#include "engine/platform/NullPlatform.h"

namespace engine {
std::unique_ptr<Platform> CreateNullPlatform() { return std::make_unique<NullPlatform>(); }
}  // namespace engine
