// A map template as a hostile resource file could hold it, read from the
// resources folder as a stage's map is: loaded within the JSON bounds, walked
// by the prewarm, built and destroyed in a headless engine with the engine's
// own component types. Nothing faults or hangs, whatever the file holds.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/anim/TemplatePrewarm.h"
#include "engine/core/Core.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        setenv("GAME_LOG_QUIET", "1", 0);
        std::string tmpl = (std::filesystem::temp_directory_path() / "fuzz-map-XXXXXX").string();
        FUZZ_CHECK(mkdtemp(tmpl.data()) != nullptr);
        std::filesystem::create_directories(std::filesystem::path(tmpl) / "Map");
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 7;
        FUZZ_CHECK(engine::Engine::Init(o));
        engine::SceneManager::Register("Fuzz", [] {});
        engine::SceneManager::LoadNow("Fuzz");
        engine::Resources::SetRoot(tmpl);
        return std::filesystem::path(tmpl);
    }();
    {
        std::ofstream out(folder / "Map" / "fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Template::ClearCache();
    FUZZ_CHECK(engine::TemplatePrewarm::Load("Map/fuzz") >= 1);
    if (engine::GameObject* map = engine::Template::Instantiate("Map/fuzz")) {
        engine::Engine::StepFrames(1);
        engine::GameObject::Destroy(map);
    }
    engine::Engine::StepFrames(1);
    return 0;
}
