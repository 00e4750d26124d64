/*
 * Covers the splash at two levels. The layout is checked on a hand-built object by changing the
 * screen size and calling the layout method directly; the run to the title screen is checked on
 * the registered scene by stepping frames and sampling the text until the active scene changes.
 * Login is registered with an empty builder, which gives the splash a scene to hand over to. The
 * screen size is static, so the fixture puts it back after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "menus/Splash.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class SplashTest : public EngineFixture {
protected:
    void TearDown() override {
        Screen::width = width_;
        Screen::height = height_;
        EngineFixture::TearDown();
    }
    // Read when the fixture is constructed, before a test body can change the screen, so these
    // hold the size to restore.
    int width_ = Screen::width, height_ = Screen::height;
};
}  // namespace

TEST_F(SplashTest, ThePictureAndTheTextAreLaidOutForTheOrientation) {
    struct Case {
        int width, height;
        Vector3 back;
        float backScale;
        Vector3 text;
        float textScale;
    } cases[] = {
        {720, 1280, {0, 29, 0}, 0.28f, {0, -38, 0}, 0.24f},  // portrait
        {1280, 720, {0, 29, 0}, 0.42f, {0, -83, 0}, 0.42f},  // landscape
        {1560, 720, {0, 29, 0}, 0.42f, {0, -83, 0}, 0.42f},  // a long phone
        {800, 800, {0, 29, 0}, 0.42f, {0, -83, 0}, 0.42f},   // square counts as landscape
    };
    GameObject* go = GameObject::Create("Splash");
    auto* splash = go->AddComponent<Splash>();
    GameObject* back = GameObject::Create("Back");
    GameObject* text = GameObject::Create("Text");
    back->transform()->SetParent(go->transform(), false);
    text->transform()->SetParent(go->transform(), false);
    splash->Back = Ref<Transform>(back->transform());
    splash->Text = Ref<Transform>(text->transform());
    // One splash serves the four cases in turn, so the step from portrait to landscape also shows
    // that the earlier position and scale are overwritten.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::width = c.width;
        Screen::height = c.height;
        splash->ScreenOrienationCheck();
        EXPECT_EQ(back->transform()->localPosition(), c.back);
        EXPECT_EQ(back->transform()->localScale(), Vector3(c.backScale, c.backScale, c.backScale));
        EXPECT_EQ(text->transform()->localPosition(), c.text);
        EXPECT_EQ(text->transform()->localScale(), Vector3(c.textScale, c.textScale, c.textScale));
    }
}

// The shipped splash: the address typed out step by step, the cursor taken
// away, then the title screen straight after.
TEST_F(SplashTest, TheSplashTypesTheAddressAndHandsOverToLogin) {
    SceneManager::RegisterTemplate("Splash", "Scenes/Splash");
    SceneManager::Register("Login", [] {});
    SceneManager::LoadNow("Splash");
    const double startedAt = Time::time;
    std::vector<std::string> shown;
    int frames = 0;
    // The limit of 600 frames turns a splash that never ends into a failure instead of a hang.
    // Repeated texts are dropped, so shown holds one entry per change.
    for (; frames < 600 && SceneManager::ActiveSceneName() == "Splash"; ++frames) {
        const std::string now = UI::GetText("Canvas/Splash/Text");
        if (shown.empty() || shown.back() != now) shown.push_back(now);
        Frames(1);
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Login");
    EXPECT_LT(frames, 60 * 4) << "a short splash";
    // The game's clock starts with the title screen: what is timed from
    // start-up does not depend on how long the splash lasts.
    EXPECT_EQ(Time::time, startedAt);
    EXPECT_EQ(Time::timeScale, 1);
    const std::string address = std::string(Splash::kAddressPrefix) + Splash::kLastPiece;
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.back(), address) << "the backspace takes the cursor";
    EXPECT_EQ(shown[shown.size() - 2], address + Splash::kAddressSuffix);
    // Each typing step shows one more letter than the one before.
    for (size_t i = 2; i + 1 < shown.size(); ++i) {
        EXPECT_EQ(shown[i].size(), shown[i - 1].size() + 1) << shown[i];
        EXPECT_EQ(shown[i].rfind(shown[i - 1].substr(0, shown[i - 1].size() - 1), 0), 0u) << shown[i];
    }
}

TEST_F(SplashTest, ASplashWithoutItsClipStillGoesOn) {
    SceneManager::Register("Login", [] {});
    GameObject* go = GameObject::Create("Splash");
    go->AddComponent<ClipAnimation>();
    go->AddComponent<Splash>();
    // The ClipAnimation has been given no clip, so there is nothing to wait for; the splash must
    // still move on within three frames.
    Frames(3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Login");
}
