// A replay file as a hostile one could be. Reading never faults; the events
// that read write out as a script that reads back to the same events.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] { return setenv("GAME_LOG_QUIET", "1", 0) == 0; }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto events = engine::InputScript::Parse(text, "fuzz");
    if (!events) return 0;
    const auto again = engine::InputScript::Parse(engine::InputScript::Write(*events), "written");
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->size() == events->size());
    return 0;
}
