/*
 * Keeps one process-wide table of 32 layer names and answers lookups in both directions. The
 * lookups first lay the settings file over the built-in names, so a layer the file leaves out
 * keeps its built-in one. GetMask goes through NameToLayer and sets one bit per known name.
 */
#include "engine/physics/Layers.h"

#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

std::array<std::string, Layers::kCount>& Layers::Names() {
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        const char* game[] = {"Obstacle",     "Ground",       "Body Enemy", "Foot Enemy", "Vehicle Enemy",
                              "Bullet Dudod", "Bullet Enemy", "Player",     "Item",       "Trigger"};
        // The ten names fill slots 8 to 17; slots 3, 6, 7 and 18 upwards stay empty.
        int i = 8;
        for (const char* g : game) n[i++] = g;
        return n;
    }();
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    LoadSettings();
    const auto& n = Names();
    for (int i = 0; i < kCount; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    LoadSettings();
    if (layer < 0 || layer >= kCount) return none;
    return Names()[layer];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::move(name);
}

void Layers::LoadSettings() {
    static bool loaded = false;
    if (loaded) return;
    // Set before reading, so a missing or broken file is not tried again on each lookup.
    loaded = true;
    auto text = Resources::TryLoadText("Settings/layers");
    if (!text) return;
    try {
        auto parsed = JsonLimits::Parse(*text, "Settings/layers");
        if (!parsed) return;
        auto& j = *parsed;
        if (!j.contains("layers")) return;
        // A key stoi cannot read or a value that is not a string throws and ends the loop; entries
        // already applied stay.
        for (auto it = j["layers"].begin(); it != j["layers"].end(); ++it) {
            int idx = std::stoi(it.key());
            if (idx >= 0 && idx < kCount) Names()[idx] = it.value().get<std::string>();
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("[Layers] Invalid Settings/layers: ") + e.what());
    }
}

}  // namespace engine
