/*
 * Checks how many templates a prewarm visits when it starts from a scene and follows the names
 * found in it. Each test runs against a temporary resource folder, and the template cache is
 * emptied on both sides of it so that nothing loaded elsewhere changes the count.
 */
#include "engine/anim/TemplatePrewarm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

class TemplatePrewarmTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        oldRoot_ = Resources::Root();
        Resources::SetRoot(folder_.path());
        Template::ClearCache();
    }
    void TearDown() override {
        // Undoes SetUp in reverse. The old root is back before folder_ is destroyed, since members
        // outlive TearDown.
        Template::ClearCache();
        Resources::SetRoot(oldRoot_);
        EngineFixture::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        const auto file = folder_.path() / name;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(file, std::ios::binary) << text;
    }

    TempFolder folder_{"prewarm-test"};
    std::filesystem::path oldRoot_;
};

// A scene holding two modes, each naming kinds of its own and one they share.
TEST_F(TemplatePrewarmTest, ASkippedComponentsNamesAreNotReadUnlessSomethingElseNamesThem) {
    Write("Kinds/a.json", R"({"name": "a"})");
    Write("Kinds/b.json", R"({"name": "b", "children": [{"template": "Kinds/c"}]})");
    Write("Kinds/c.json", R"({"name": "c"})");
    Write("Kinds/shared.json", R"({"name": "shared"})");
    Write("Scenes/Two.json", R"({"objects": [
        {"name": "Mode A", "components": [{"type": "ModeA", "kinds": ["Kinds/a", "Kinds/shared"]}]},
        {"name": "Mode B", "components": [{"type": "ModeB", "kinds": ["Kinds/b", "Kinds/shared"]}]}
    ]})");

    struct Case {
        std::vector<std::string_view> skipped;
        int visited;  // the scene's own included
    };
    // With nothing skipped the scene, a, b, c and shared make 5. Skipping ModeB leaves the scene,
    // a and shared; c is reached only through b.
    for (const Case& c : {Case{{}, 5}, Case{{"ModeB"}, 3}, Case{{"ModeA"}, 4}, Case{{"ModeA", "ModeB"}, 1}}) {
        SCOPED_TRACE(c.skipped.empty() ? std::string("none") : std::string(c.skipped.front()));
        EXPECT_EQ(TemplatePrewarm::Load("Scenes/Two", c.skipped), c.visited);
    }
}

}  // namespace
