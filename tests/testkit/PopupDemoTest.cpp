/*
 * Drives the popup, fader and sound services through scene changes, then checks how the boot and
 * demo scenes set them up. The first test uses the fixture's own services and reads the results
 * from visible UI paths and the log of played sounds. The second reads the boot scene's JSON
 * without loading the scene. The last loads the demo scene twice to show that the services survive
 * without being doubled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "core/Fa.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "testkit/DeveloperScenes.h"
#include "testkit/PopupDemo.h"
#include "ui/PopupFixture.h"

using namespace engine;

namespace {
class PopupDemoTest : public PopupFixture {};

// Passes true so that inactive roots count too; a hidden duplicate would otherwise go unnoticed.
int PopupCount() {
    std::vector<Popup*> roots;
    World::Get().FindObjectsOfType(roots, true);
    return static_cast<int>(roots.size());
}
}  // namespace

// The services the first scene keeps carry a whole run: a fade between two
// scenes, a change through the loading screen, every popup kind, music and
// effects by name.
TEST_F(PopupDemoTest, TheKeptServicesCarryARunThroughBothKindsOfSceneChange) {
    SceneManager::Register("Second", [] {});
    SceneManager::Register(
        "Third", [] {}, 1.5f);
    sound->PlayMusic("music_menu");

    fader->FadeOutAndLoadScene("Second", false, 2);
    Frames(75);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_EQ(fader->alpha(), 0.0f);
    EXPECT_TRUE(sound->IsPlayingMusic("music_menu")) << "a fade alone keeps the music";

    bool answered = false;
    // The callback only sets a local flag, which must outlive the popup's use of it; it is checked
    // after the later popups have run as well.
    popup->Show("Continue?", "Notice", PopupType::YesNo, [&] { answered = true; });
    EXPECT_TRUE(UI::Click(kYes));
    popup->ShowToastMessage("Saved", ToastLength::Normal);
    popup->ShowReward({{RewardType::Coin, 300}, {RewardType::BoosterHp, 1}});
    EXPECT_TRUE(UI::Click(kOk));
    popup->ShowInstantLoading(2);
    Frames(60 * 3);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(popup->IsInstantLoading());
    EXPECT_FALSE(UI::IsShown(kToast));
    sound->PlaySfx("sfx_explosive");

    fader->FadeOutAndLoadScene("Third", true, 2);
    EXPECT_TRUE(UI::IsShown("Popup/Loading"));
    EXPECT_FALSE(sound->IsPlayingMusic("music_menu"));
    Frames(60 * 3 + 10);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Third");
    EXPECT_FALSE(UI::IsShown("Popup/Loading"));
    EXPECT_EQ(PopupCount(), 1);

    std::vector<std::string> effects;
    // Each effect becomes one string of clip and volume, with the volume cut to a whole number, so
    // order, name and loudness are compared in one step: a clip at -20 reads "sfx_show_dialog
    // -20".
    for (const auto& [clip, db] : Effects()) effects.push_back(clip + " " + std::to_string(static_cast<int>(db)));
    EXPECT_EQ(effects, (std::vector<std::string>{"sfx_show_dialog -20", "sfx_button_click -20", "sfx_get_reward 0",
                                                 "sfx_button_click 0", "sfx_explosive 0"}));
    EXPECT_EQ(Played("music_menu"), 1);
}

TEST_F(PopupDemoTest, TheBootSceneMakesTheFaderAndThePopupRootBeforeTheRoot) {
    auto boot = Resources::LoadJson("Scenes/Boot");
    ASSERT_TRUE(boot);
    std::vector<std::string> order;
    // An object made from a template is listed by its template path, any other by its name, or by
    // an empty string if it has neither.
    for (const auto& o : (*boot)["objects"])
        order.push_back(o.contains("template") ? o["template"].get<std::string>() : o.value("name", std::string()));
    // Gives the position of the first match, or order.size() when there is none, which is why the
    // two asserts below check presence before the positions are compared.
    auto at = [&](const char* s) { return std::find(order.begin(), order.end(), s) - order.begin(); };
    ASSERT_LT(at("UI/SceneFading"), static_cast<long>(order.size()));
    ASSERT_LT(at("UI/Popup"), static_cast<long>(order.size()));
    EXPECT_LT(at("UI/SceneFading"), at("Root"));
    EXPECT_LT(at("UI/Popup"), at("Root"));
}

class PopupDemoSceneTest : public EngineFixture {
protected:
    // The demo scene switches the language to Persian, so English is put back before the engine
    // fixture is torn down, or later tests could start in the wrong language.
    void TearDown() override {
        Localization::SetCurrentLanguage(Localization::kEnglish);
        EngineFixture::TearDown();
    }
};

TEST_F(PopupDemoSceneTest, TheDemoSceneOpensAPersianBoxAndBringsItsServicesOnce) {
    GameScenes::RegisterAll();
    DeveloperScenes::RegisterAll();
    SceneManager::LoadNow("PopupDemo");
    Frames(3);
    EXPECT_EQ(Localization::CurrentLanguage(), Localization::kPersian);
    EXPECT_EQ(PopupCount(), 1);
    ASSERT_NE(SoundManager::Instance(), nullptr);
    EXPECT_TRUE(SoundManager::Instance()->IsPlayingMusic("music_menu"));
    // The label holds the text after faConvert, so the raw translation has to take the same
    // conversion before the two can be compared.
    EXPECT_EQ(UI::GetText("Popup/Notice Popup/Box/Title"),
              Fa::faConvert(Localization::GetTranslation(PopupDemo::kTermTitle)));
    EXPECT_TRUE(UI::IsShown("Popup/Notice Popup/Box/Button No"));

    EXPECT_TRUE(UI::Click("Popup/Notice Popup/Box/Button Yes"));
    EXPECT_TRUE(UI::IsShown("Popup/Notice Popup/Box/Reward"));
    EXPECT_TRUE(UI::Click("Popup/Notice Popup/Box/Button Ok"));
    EXPECT_FALSE(Popup::Instance()->IsShowing());

    // The second load must find the popup root from the first one: the box opens again, but the
    // count stays at one. This time the answer is No, which leads to a toast instead of the
    // reward.
    SceneManager::LoadScene("PopupDemo");
    Frames(3);
    EXPECT_EQ(PopupCount(), 1) << "coming back brings no second root";
    EXPECT_TRUE(Popup::Instance()->IsShowing());
    EXPECT_TRUE(UI::Click("Popup/Notice Popup/Box/Button No"));
    EXPECT_TRUE(UI::IsShown("Popup/Toast"));
}
