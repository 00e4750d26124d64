#pragma once
// Layer names and numbers (0..31). The table comes from the settings file
// "Settings/layers" ({"layers": {"8": "Obstacle", ...}}); built-in names are
// used until it is read.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // Bit mask of the named layers; unknown names are left out.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static void SetName(int layer, std::string name);
    // Reads "Settings/layers" once; later calls do nothing.
    static void LoadSettings();

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace engine
