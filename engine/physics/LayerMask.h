#pragma once
// A set of layers (bit i = layer i) for physics queries and settings. In a
// template it is written as a number, a layer name or a list of layer names:
//   "layerMaskCheckObstacle": ["Ground", "Obstacle"]
// An unknown name is an error of that field (the template logs it).
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/physics/Layers.h"

namespace engine {

struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t v) : value(v) {}
    constexpr operator uint32_t() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }

    static LayerMask GetMask(std::initializer_list<std::string_view> names) { return Layers::GetMask(names); }
};

// Template and settings form: number, "Name" or ["Name", ...].
template <class BasicJson>
void from_json(const BasicJson& j, LayerMask& mask) {
    auto bitOf = [](const BasicJson& n) -> uint32_t {
        if (!n.is_string()) throw std::invalid_argument("a layer mask lists layer names");
        int layer = Layers::NameToLayer(n.template get<std::string>());
        if (layer < 0) throw std::invalid_argument("unknown layer '" + n.template get<std::string>() + "'");
        return 1u << layer;
    };
    if (j.is_number_integer()) {
        mask.value = static_cast<uint32_t>(j.template get<long long>());
    } else if (j.is_string()) {
        mask.value = bitOf(j);
    } else if (j.is_array()) {
        uint32_t v = 0;
        for (const auto& n : j) v |= bitOf(n);
        mask.value = v;
    } else {
        throw std::invalid_argument("expected a layer mask (number, layer name or list of names)");
    }
}

}  // namespace engine
