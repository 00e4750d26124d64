/*
 * Resolves the values that are not compile-time constants: layer numbers by name, and the store
 * address from a settings file. Apart from LAYER_DEFAULT, each accessor keeps its answer in a
 * function-local static, so the lookup runs on the first call and its result, found or not, stays
 * for the rest of the run.
 */
#include "core/StaticValue.h"

#include <exception>

#include "core/DebugCustom.h"
#include "engine/core/Resources.h"
#include "engine/physics/Layers.h"

namespace {

// A layer missing from the table would silently put objects on layer -1
// (no layer at all): say so once, when it is first asked for.
int LookUpLayer(const char* name) {
    int layer = engine::Layers::NameToLayer(name);
    if (layer < 0) DebugCustom::LogError(std::string("[StaticValue] Layer not found=") + name);
    return layer;
}

std::string ReadStoreUrl() {
    auto settings = engine::Resources::LoadJson("Settings/game");
    if (!settings) return {};
    try {
        // A missing key and a value that is not a string take the same way out: the warning below
        // and an empty string.
        auto it = settings->find("storeUrl");
        if (it != settings->end() && it->is_string()) return it->get<std::string>();
    } catch (const std::exception& e) {
        DebugCustom::LogError(std::string("[StaticValue] Invalid setting storeUrl: ") + e.what());
        return {};
    }
    DebugCustom::LogWarning("[StaticValue] Setting not found=storeUrl");
    return {};
}

}  // namespace

// Fixed at 0 without a table lookup, so it has no failing case.
int StaticValue::LAYER_DEFAULT() { return 0; }
int StaticValue::LAYER_OBSTACLE() {
    static const int layer = LookUpLayer("Obstacle");
    return layer;
}
int StaticValue::LAYER_GROUND() {
    static const int layer = LookUpLayer("Ground");
    return layer;
}
int StaticValue::LAYER_BODY_ENEMY() {
    static const int layer = LookUpLayer("Body Enemy");
    return layer;
}
int StaticValue::LAYER_FOOT_ENEMY() {
    static const int layer = LookUpLayer("Foot Enemy");
    return layer;
}
int StaticValue::LAYER_VEHICLE_ENEMY() {
    static const int layer = LookUpLayer("Vehicle Enemy");
    return layer;
}
int StaticValue::LAYER_BULLET_DUDOD() {
    static const int layer = LookUpLayer("Bullet Dudod");
    return layer;
}
int StaticValue::LAYER_BULLET_ENEMY() {
    static const int layer = LookUpLayer("Bullet Enemy");
    return layer;
}

const std::string& StaticValue::storeUrl() {
    // The reference returned stays valid because the string lives until the program ends.
    static const std::string url = ReadStoreUrl();
    return url;
}
