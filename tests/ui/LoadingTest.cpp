/*
 * Measures how long the loading screen takes to bring in a scene, and checks what it shows
 * meanwhile. Scenes are registered with an artificial load time, and the measured time should be
 * the longer of that and three seconds of game time. The target goes through the static
 * Loading::nextScene, which must be set before Show. The later tests look at the guide picture,
 * the music and the tips, partly by calling the random pickers directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PopupFixture.h"
#include "core/DisplayText.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
constexpr double kFrame = 1.0 / 60.0;

class LoadingTest : public PopupFixture {
protected:
    Loading* loading = nullptr;
    void SetUp() override {
        PopupFixture::SetUp();
        loading = popup->loading.get();
    }
    // Shows the loading screen for `scene` and counts the seconds until it is the active scene.
    double SecondsToLoad(const std::string& scene, int limit = 60 * 40) {
        // The name stays set after the load, so the loop in the first test has to replace it for
        // its next case.
        Loading::nextScene = scene;
        loading->Show();
        int frames = FramesUntil([&] { return SceneManager::ActiveSceneName() == scene; }, limit);
        return frames * kFrame;
    }
};
}  // namespace

TEST_F(LoadingTest, TheNewSceneComesInWhenItIsReadyButNotBeforeThreeSeconds) {
    struct Case {
        const char* scene;
        float loadSeconds;
        // The larger of loadSeconds and 3: a load of 1 second still takes 3, one of 12 takes 12.
        double expected;
    } cases[] = {{"Ready At 1", 1, 3.0}, {"Ready At 5", 5, 5.0}, {"Ready At 12", 12, 12.0}};
    for (const auto& c : cases) {
        SceneManager::Register(
            c.scene, [] {}, c.loadSeconds);
        double seconds = SecondsToLoad(c.scene);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene);
        EXPECT_NEAR(seconds, c.expected, 3 * kFrame) << c.scene;
        EXPECT_FALSE(loading->gameObject()->activeSelf()) << "hidden once the scene is there";
        EXPECT_EQ(loading->async, nullptr);
    }
    EXPECT_EQ(Loading::nextScene, "Ready At 12") << "kept after the load";
}

TEST_F(LoadingTest, TheThreeSecondGateCountsGameTime) {
    SceneManager::Register(
        "Quick", [] {}, 1);
    Time::timeScale = 0;
    Loading::nextScene = "Quick";
    loading->Show();
    // Five seconds of frames are more than the 1 second load needs, while game time stands still.
    Frames(60 * 5);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Test") << "the load is ready, the gate is not";
    Time::timeScale = 1;
    int frames = FramesUntil([] { return SceneManager::ActiveSceneName() == "Quick"; });
    // The full 3 seconds are still to come after the pause, so none of the frozen frames counted.
    EXPECT_NEAR(frames * kFrame, 3.0, 3 * kFrame);
}

TEST_F(LoadingTest, ShowingStopsTheMusicAndPicksAGuideOfTheCurrentLanguage) {
    // A 30 second load keeps the new scene from coming in while the guide is checked.
    SceneManager::Register(
        "Slow", [] {}, 30);
    loading->sprGuides = {Sprite::Placeholder("en_a"), Sprite::Placeholder("en_b")};
    loading->sprGuidesFa = {Sprite::Placeholder("fa_a"), Sprite::Placeholder("fa_b")};
    sound->PlayMusic("music_menu");
    Loading::nextScene = "Slow";
    loading->Show();
    EXPECT_FALSE(sound->IsPlayingMusic("music_menu"));
    ASSERT_TRUE(loading->imgGuide->sprite);
    // rfind with position 0 can match at the very start only, so a result of 0 means the name
    // begins with the prefix.
    EXPECT_EQ(loading->imgGuide->sprite->name.rfind("en_", 0), 0u) << loading->imgGuide->sprite->name;
    EXPECT_EQ(loading->imgGuide->GetComponent<RectTransform>()->size(), loading->imgGuide->sprite->size())
        << "native size";
    // Even turns use Persian and odd ones English, so a pick from the wrong list shows up in the
    // prefix. Several turns are needed because the pick is random.
    for (int i = 0; i < 6; ++i) {
        Localization::SetCurrentLanguage(i % 2 ? Localization::kEnglish : Localization::kPersian);
        loading->RandomGuide();
        const std::string prefix = i % 2 ? "en_" : "fa_";
        EXPECT_EQ(loading->imgGuide->sprite->name.rfind(prefix, 0), 0u) << loading->imgGuide->sprite->name;
    }
}

TEST_F(LoadingTest, ATipIsOneOfTheShippedTipsInUpperCase) {
    auto json = Resources::LoadJson("JSON/Mix/tips");
    ASSERT_TRUE(json && json->is_array() && !json->empty());
    for (int i = 0; i < 5; ++i) {
        loading->RandomTips();
        const std::string shown = loading->textTip->text;
        ASSERT_EQ(shown.rfind("TIPS: ", 0), 0u) << shown;
        // Skips the 6 characters of "TIPS: ", the space included.
        const std::string tip = shown.substr(6);
        bool found = std::any_of(json->begin(), json->end(), [&](const auto& t) {
            return DisplayText::ToUpper(t.template get<std::string>()) == tip;
        });
        EXPECT_TRUE(found) << tip;
    }
    // Five calls leave as many tips as the file holds, so repeated picks neither use them up nor
    // load them twice.
    EXPECT_EQ(loading->tips.size(), json->size());
}
