#pragma once
// The sorting layers of world renderers, back to front. Renderers draw by
// layer, then by order within the layer, then farther (larger z) first.
// The list comes from "Settings/sorting_layers" ({"layers": ["Background",
// ...]}) when that file exists; the built-in list is used until then. A name
// not in the list sorts as "Default" and is logged once.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
public:
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& Names();
    static void SetNames(std::vector<std::string> names);
    // Reads "Settings/sorting_layers" once; later calls do nothing.
    static void LoadSettings();
};

}  // namespace engine
