#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

// Tools and tests may leave without Engine::Shutdown: the objects still alive
// are then destroyed among the program's statics, and the registries they
// leave must still be there. A sanitizer build reports a read of freed memory
// otherwise; any report or crash fails the exit code checked here.
TEST(ExitWithoutShutdownTest, LiveCanvasesCamerasAndRenderersDieCleanlyAtExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            EngineOptions o;
            o.headless = true;
            if (!Engine::Init(o)) std::exit(2);
            SceneManager::Register("Exit", [] {});
            SceneManager::LoadNow("Exit");
            auto* ui = GameObject::Create("Canvas");
            ui->AddComponent<Canvas>();
            GameObject::Create("Image", ui->transform())->AddComponent<Image>();
            GameObject::Create("Camera")->AddComponent<Camera>();
            GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
            Engine::StepFrames(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
