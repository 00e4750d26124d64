// A stage's enemy layout as a hostile resource file could hold it. Reading
// never faults; a layout that reads keeps within the bounds, and writes out
// as a text that reads again.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "data/MapUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<MapData> layout = MapUtils::ReadLayout(text, &error);
    if (!layout) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    if (layout->enemyData) FUZZ_CHECK(layout->enemyData->size() <= 1000);
    const std::string written = jsonio::Dump(*layout);
    FUZZ_CHECK(MapUtils::ReadLayout(written).has_value());
    return 0;
}
