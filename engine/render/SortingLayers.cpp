/*
 * Keeps the ordered list of sorting layer names and turns a name into its position, which is the
 * draw order. The first IndexOf call reads the settings file, and a valid list there replaces the
 * names held so far; Names does not trigger that read.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
struct State {
    std::vector<std::string> names{"Background", "Default", "Foreground", "Effect"};
    std::unordered_set<std::string> logged;
    bool loaded = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return S().names; }

void SortingLayers::SetNames(std::vector<std::string> names) {
    // Guarantees the fallback IndexOf relies on. A list of "A" and "B" becomes "Default", "A",
    // "B", so both given layers move up by one.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    S().names = std::move(names);
}

int SortingLayers::IndexOf(std::string_view name) {
    LoadSettings();
    auto& s = S();
    for (size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == name) return static_cast<int>(i);
    // Warns once per unknown name, since renderers look their layer up every time they are sorted.
    // An empty name falls back silently.
    if (!name.empty() && s.logged.insert(std::string(name)).second)
        Log::Warning("[Render] Unknown sorting layer " + std::string(name) + ": drawn as Default");
    for (size_t i = 0; i < s.names.size(); ++i)
        if (s.names[i] == "Default") return static_cast<int>(i);
    return 0;
}

void SortingLayers::LoadSettings() {
    auto& s = S();
    if (s.loaded) return;
    // Set before reading, so a missing or malformed file is not tried again on each lookup and the
    // current names stay in force.
    s.loaded = true;
    if (!Resources::Exists("Settings/sorting_layers", {".json"})) return;
    auto j = Resources::LoadJson("Settings/sorting_layers");
    if (!j || !j->contains("layers") || !(*j)["layers"].is_array()) {
        Log::Error("[Render] Settings/sorting_layers: expected {\"layers\": [names]}");
        return;
    }
    std::vector<std::string> names;
    // Entries that are not strings are skipped, so later names move down to fill the gap.
    for (const auto& n : (*j)["layers"])
        if (n.is_string()) names.push_back(n.get<std::string>());
    SetNames(std::move(names));
}

}  // namespace engine
