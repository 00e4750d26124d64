#pragma once
// A headless run standing in the "Menu" scene as a player reaches it: the
// kept services of the first scene (sound, fader, popup root with its
// settings screen, the server clock), every table and collection loaded as
// "Login" loads them over a fresh store, then the menu scene itself.
#include <optional>
#include <string>
#include <vector>

#include "app/Login.h"
#include "data/GameData.h"
#include "data/PlayerDataFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/UI.h"
#include "menus/MainMenu.h"
#include "services/MasterInfo.h"
#include "support/FakeClockSource.h"
#include "ui/Loading.h"
#include "ui/MenuNavigation.h"
#include "ui/Popup.h"

class MenuFixture : public PlayerDataFixture {
protected:
    MainMenu* menu = nullptr;
    Popup* popup = nullptr;

    void SetUp() override {
        PlayerDataFixture::SetUp();
        engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
        MenuNavigation::mainMenu = MainMenuNavigation::None;
        MenuNavigation::worldMap = WorldMapNavigation::None;
        ASSERT_NE(engine::Template::Instantiate("Services/SoundManager"), nullptr);
        ASSERT_NE(engine::Template::Instantiate("UI/SceneFading"), nullptr);
        ASSERT_NE(engine::Template::Instantiate("UI/Popup"), nullptr);
        // No reply unless a test scripts one: the menu's new-day check then
        // leaves the screens as they are.
        ClockAnswers(std::nullopt);
        engine::GameObject::Create("MasterInfo")->AddComponent<MasterInfo>();
        Login::LoadStaticData();
        Login::LoadPlayerData();
        engine::SceneManager::RegisterTemplate("Menu", "Scenes/Menu");
        Frames(1);
        popup = Popup::Instance();
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override {
        MasterInfo::SetSourceOverride(nullptr);
        clock.reset();
        MenuNavigation::mainMenu = MainMenuNavigation::None;
        MenuNavigation::worldMap = WorldMapNavigation::None;
        engine::Time::timeScale = 1;
        Loading::nextScene = "Login";
        engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
        PlayerDataFixture::TearDown();
    }

    // Loads "Menu" (again) and runs its first frames.
    void EnterMenu() {
        engine::SceneManager::LoadNow("Menu");
        Frames(2);
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        ASSERT_NE(canvas, nullptr);
        menu = canvas->GetComponent<MainMenu>();
        ASSERT_NE(menu, nullptr);
        engine::AudioMixer::ClearHistory();
    }

    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    static bool Shown(const char* path) {
        engine::GameObject* o = engine::GameObject::Find(path);
        return o && o->activeInHierarchy();
    }
    static bool Click(const char* path) {
        const bool hit = engine::UI::Click(path);
        Frames(1);
        return hit;
    }
    // Effects started since the last EnterMenu.
    static int Clicks() {
        int n = 0;
        for (const auto& h : engine::AudioMixer::History())
            if (h.clipName.find("click") != std::string::npos) ++n;
        return n;
    }

    // The server clock answers the next requests with this reply's code (none:
    // the fetch fails). The answer comes at the next frames, as a server's does.
    inline static std::shared_ptr<FakeClockSource> clock;
    static void ClockAnswers(std::optional<MasterInfoResponse> reply) {
        clock = std::make_shared<FakeClockSource>();
        if (reply)
            clock->Reply(reply->code, "2018-04-08T15:29:32Z");
        else
            clock->Fail("no reply");
        MasterInfo::SetSourceOverride(clock);
    }
};
