// Object templates as a hostile resource file could hold them, built into a
// headless engine with the engine's own component types. Building never
// faults, whatever the fields hold; the objects are destroyed after each.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "engine/core/Core.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        setenv("GAME_LOG_QUIET", "1", 0);
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 7;
        if (!engine::Engine::Init(o)) return false;
        // No Shutdown at exit: the engine's statics may already be gone by
        // then, and leaving without Shutdown is safe.
        engine::SceneManager::Register("Fuzz", [] {});
        engine::SceneManager::LoadNow("Fuzz");
        return true;
    }();
    FUZZ_CHECK(ready);
    const auto j = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    if (engine::GameObject* root = engine::Template::InstantiateJson(j, "fuzz")) {
        engine::Engine::StepFrames(1);
        engine::GameObject::Destroy(root);
    }
    engine::Engine::StepFrames(1);
    return 0;
}
