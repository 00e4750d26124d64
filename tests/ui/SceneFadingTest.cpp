/*
 * Runs the scene fader frame by frame and watches its alpha, the active scene's name, the load
 * count and the log. A plain change goes to black, loads, then clears again, while a change
 * through the loading screen leaves the fader clear. Only one request can run at a time, so the
 * tests also look at what becomes of a second one. The last test uses a fixture without the popup
 * root, where the loading screen is not there to be used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// Turns frame counts into seconds. The tolerances are 1.5 frames, so a wait of 0.5 s, which is 30
// frames, passes at 29 to 31.
constexpr double kFrame = 1.0 / 60.0;

class SceneFadingTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        SceneManager::Register("Next", [] {});
        SceneManager::Register("Other", [] {});
    }
};
}  // namespace

TEST_F(SceneFadingTest, AChangeWithoutTheLoadingScreenIsBlackAtHalfASecondAndClearHalfASecondAfterTheLoad) {
    const int loadsBefore = SceneManager::LoadCount();
    fader->FadeOutAndLoadScene("Next", false, 2);
    EXPECT_TRUE(fader->isFading);
    // 14 frames at 2 alpha per second give 14 x 2 / 60 = 0.467, within 0.05 of one half.
    Frames(14);
    EXPECT_NEAR(fader->alpha(), 0.5f, 0.05f) << "2 alpha per second";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Test");
    // The 14 frames already run belong to the fade to black, so they are added before the time is
    // compared.
    int toLoad = 14 + FramesUntil([] { return SceneManager::ActiveSceneName() == "Next"; });
    EXPECT_NEAR(toLoad * kFrame, 0.5, 1.5 * kFrame);
    EXPECT_GT(fader->alpha(), 0.9f) << "the new scene starts under the black";
    int toClear = FramesUntil([this] { return fader->alpha() == 0; });
    EXPECT_NEAR(toClear * kFrame, 0.5, 1.5 * kFrame);
    Frames(2);
    EXPECT_FALSE(fader->isFading);
    EXPECT_EQ(SceneManager::LoadCount(), loadsBefore + 1);
    EXPECT_FALSE(fader->fadeImg->raycastTarget) << "a clear fader lets the presses through";
    EXPECT_EQ(SceneFading::Instance(), fader) << "kept across the load";
}

// A full fade takes 1 / rate seconds: rate 4 ends in 0.25 s, which is 15 frames.
TEST_F(SceneFadingTest, TheRateIsAlphaPerSecondOfGameTime) {
    struct Case {
        float rate;
        double seconds;
    } cases[] = {{2, 0.5}, {1, 1.0}, {4, 0.25}};
    for (const auto& c : cases) {
        bool done = false;
        // The third argument is true here, and alpha is back at 0 once the callback has been seen,
        // so each case starts from a clear fader.
        fader->FadeAlphaTo(SceneFading::FadeAlpha::Black, c.rate, true, [&] { done = true; });
        int frames = FramesUntil([&] { return done; });
        EXPECT_NEAR(frames * kFrame, c.seconds, 1.5 * kFrame) << "rate " << c.rate;
        EXPECT_EQ(fader->alpha(), 0.0f) << "reset after the end";
    }
    // At time scale 0 nothing moves.
    Time::timeScale = 0;
    Frames(1);
    bool done = false;
    fader->FadeAlphaTo(SceneFading::FadeAlpha::Black, 2, false, [&] { done = true; });
    // At time scale 1 these 120 frames would be 2 s, four times what the fade needs.
    Frames(120);
    EXPECT_FALSE(done);
    EXPECT_EQ(fader->alpha(), 0.0f);
    // The same request now runs to its end: time scale 0 held it and did not drop it.
    Time::timeScale = 1;
    FramesUntil([&] { return done; }, 60);
    EXPECT_TRUE(done);
}

TEST_F(SceneFadingTest, ARequestDuringAFadeIsDroppedWithItsCallbackAndLogged) {
    fader->FadeOutAndLoadScene("Next", false, 2);
    // After 10 of the 30 frames to black the first fade is still under way.
    Frames(10);
    LogCapture log;
    bool secondRan = false;
    fader->FadeOutAndLoadScene("Other", false, 2);
    fader->FadeAlphaTo(SceneFading::FadeAlpha::Black, 2, false, [&] { secondRan = true; });
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[FadeOutAndLoadScene] A fade is running, scene change dropped=Other"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[FadeAlphaTo] A fade is running, request dropped=Black"));
    std::vector<std::string> scenes;
    int id = SceneManager::AddSceneLoaded([&](const std::string& s) { scenes.push_back(s); });
    Frames(120);
    // The listener writes to a local vector, so it must be gone before the test returns.
    SceneManager::RemoveSceneLoaded(id);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Next"}));
    EXPECT_FALSE(secondRan);
    EXPECT_EQ(fader->alpha(), 0.0f);
}

TEST_F(SceneFadingTest, PingPongRunsItsCallbacksAtBlackAndAtClear) {
    std::vector<std::string> calls;
    fader->FadePingPongBlackAlpha(
        2, [&] { calls.push_back("black " + std::to_string(fader->alpha())); },
        [&] { calls.push_back("clear " + std::to_string(fader->alpha())); });
    // Both ramps take 0.5 s at rate 2, so 90 frames leave half a second to spare.
    Frames(90);
    EXPECT_EQ(calls, (std::vector<std::string>{"black 1.000000", "clear 0.000000"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Test") << "no scene load of its own";
}

TEST_F(SceneFadingTest, AChangeWithTheLoadingScreenNeverFades) {
    sound->PlayMusic("music_menu");
    fader->FadeOutAndLoadScene("Next", true, 2);
    EXPECT_FALSE(fader->isFading);
    EXPECT_EQ(Loading::nextScene, "Next");
    EXPECT_TRUE(popup->loading->gameObject()->activeSelf());
    EXPECT_FALSE(sound->IsPlayingMusic("music_menu")) << "the loading screen stops the music";
    FramesUntil([] { return SceneManager::ActiveSceneName() == "Next"; });
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    EXPECT_EQ(fader->alpha(), 0.0f);
}

TEST_F(SceneFadingTest, OneFaderForTheRunAndItChangesSceneThroughTheLoadingScreen) {
    engine::GameObject* copy = Template::Instantiate("UI/SceneFading");
    copy->name = "Copy";
    // The second fader is looked for a frame later, when it is gone and the first is still the
    // instance.
    Frames(1);
    EXPECT_EQ(GameObject::Find("Copy"), nullptr);
    EXPECT_EQ(SceneFading::Instance(), fader);
    SceneFading::Instance()->FadeOutAndLoadScene("Next", true, 2);
    EXPECT_TRUE(popup->loading->gameObject()->activeSelf());
    EXPECT_EQ(Loading::nextScene, "Next");
}

namespace {
class SceneFadingAloneTest : public EngineFixture {};
}  // namespace

TEST_F(SceneFadingAloneTest, WithoutAPopupRootTheLoadingChangeLoadsAtOnce) {
    ASSERT_NE(Template::Instantiate("UI/SceneFading"), nullptr);
    Frames(1);
    SceneManager::Register("Next", [] {});
    LogCapture log;
    SceneFading::Instance()->FadeOutAndLoadScene("Next", true, 2);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[FadeOutAndLoadScene] No loading screen, loading at once=Next"));
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    EXPECT_EQ(World::Get().FindObjectOfType<Popup>(true), nullptr) << "no empty root is made";
    // This value outlives the test, so it is set to a fixed name for those that follow.
    Loading::nextScene = "Login";
}
