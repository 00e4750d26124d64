/*
 * Starts the engine with the sound service, the fader and the popup root in place, and gives popup
 * tests the tools to watch them. SetUp creates the three from templates, lets a frame pass and
 * then fetches the instances. TearDown puts back the static values that tests change, since those
 * outlive a single test. The helpers read the mixer's history of played clips and step frames
 * until a condition holds.
 */
#pragma once
// A headless engine with the kept services of the first scene: the sound
// service, the fader and the popup root, as the boot scene makes them.
#include <string>
#include <utility>
#include <vector>

#include "core/SoundManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/UI.h"
#include "support/EngineFixture.h"
#include "ui/Loading.h"
#include "ui/Popup.h"
#include "ui/SceneFading.h"

class PopupFixture : public EngineFixture {
protected:
    static constexpr const char* kBox = "Popup/Notice Popup";
    static constexpr const char* kTitle = "Popup/Notice Popup/Box/Title";
    static constexpr const char* kContent = "Popup/Notice Popup/Box/Content";
    static constexpr const char* kYes = "Popup/Notice Popup/Box/Button Yes";
    static constexpr const char* kNo = "Popup/Notice Popup/Box/Button No";
    static constexpr const char* kOk = "Popup/Notice Popup/Box/Button Ok";
    static constexpr const char* kReward = "Popup/Notice Popup/Box/Reward";
    static constexpr const char* kRewardText = "Popup/Notice Popup/Box/Reward/Content";
    static constexpr const char* kToast = "Popup/Toast";

    Popup* popup = nullptr;
    SceneFading* fader = nullptr;
    SoundManager* sound = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        // Chosen before the templates are made, so they come up in English whatever language was
        // set before.
        engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
        // A failed ASSERT leaves SetUp at once, so the lines below are not reached without this
        // object.
        ASSERT_NE(engine::Template::Instantiate("Services/SoundManager"), nullptr);
        ASSERT_NE(engine::Template::Instantiate("UI/SceneFading"), nullptr);
        ASSERT_NE(engine::Template::Instantiate("UI/Popup"), nullptr);
        Frames(1);
        popup = Popup::Instance();
        fader = SceneFading::Instance();
        sound = SoundManager::Instance();
        ASSERT_NE(fader, nullptr);
        ASSERT_NE(sound, nullptr);
        ASSERT_TRUE(popup->loading);
        // Drops what was played during the set-up, so a test finds just its own sounds in the
        // history.
        engine::AudioMixer::ClearHistory();
    }
    void TearDown() override {
        // A test may end with time stopped, in Persian or with another target scene. The next one
        // must not inherit that.
        engine::Time::timeScale = 1;
        engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
        Loading::nextScene = "Login";
        EngineFixture::TearDown();
    }

    // Effects started since the set-up: clip and the effects gain it started at.
    static std::vector<std::pair<std::string, float>> Effects() {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& r : engine::AudioMixer::History())
            if (r.group == engine::AudioGroup::Sfx) out.emplace_back(r.clipName, r.decibels);
        return out;
    }
    static int Played(const std::string& clip) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise, whatever the mixer group.
        for (const auto& r : engine::AudioMixer::History()) n += r.clipName == clip;
        return n;
    }
    // Steps frames until `done` holds (at most `limit` frames); the frames stepped.
    template <class F>
    static int FramesUntil(F done, int limit = 1200) {
        // The condition is tested before the first step, so one that already holds gives 0. A
        // result equal to the limit can mean that it never held; callers find out by checking the
        // time or the state afterwards. The default of 1200 frames is 20 seconds.
        int n = 0;
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
};
