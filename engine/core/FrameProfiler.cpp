/*
 * Installs the callback, and its user pointer, that Mark calls.
 */
#include "engine/core/FrameProfiler.h"

namespace engine {

void FrameProfiler::SetSink(Sink sink, void* user) {
    sink_ = sink;
    user_ = user;
}

}  // namespace engine
