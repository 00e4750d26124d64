// A skeleton file as a hostile resource could hold it: read within the JSON
// bounds and parsed; a rig that parses plays each of its animations, looping,
// for a few frames at a huge speed. Nothing faults or hangs.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Core.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        setenv("GAME_LOG_QUIET", "1", 0);
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 7;
        if (!engine::Engine::Init(o)) return false;
        engine::SceneManager::Register("Fuzz", [] {});
        engine::SceneManager::LoadNow("Fuzz");
        return true;
    }();
    FUZZ_CHECK(ready);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto j = engine::JsonLimits::Parse(text, "fuzz");
    if (!j) return 0;
    std::string error;
    const auto rig = engine::SkeletonData::Parse(*j, "fuzz", &error);
    if (!rig) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    for (const auto& a : rig->animations) FUZZ_CHECK(a.duration == 0 || a.duration >= 0.001f);
    // Played from a file, as a unit's rig is.
    static const std::filesystem::path folder = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "fuzz-rig-XXXXXX").string();
        FUZZ_CHECK(mkdtemp(tmpl.data()) != nullptr);
        engine::Resources::SetRoot(tmpl);
        return std::filesystem::path(tmpl);
    }();
    static int n = 0;
    const std::string name = "rig" + std::to_string(n++);
    {
        std::ofstream out(folder / (name + ".json"), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    auto* go = engine::GameObject::Create("Rig");
    auto* anim = go->AddComponent<engine::SkeletonAnimation>();
    anim->skeletonDataPath = name;
    for (size_t i = 0; i < rig->animations.size() && i < 8; ++i) {
        if (auto e = anim->SetAnimation(0, rig->animations[i].name, true)) e->timeScale = 1e6f;
        engine::Engine::StepFrames(2);
    }
    engine::GameObject::Destroy(go);
    engine::Engine::StepFrames(1);
    std::filesystem::remove(folder / (name + ".json"));
    return 0;
}
