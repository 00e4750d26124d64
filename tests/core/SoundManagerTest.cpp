/*
 * Runs the sound service inside a live engine scene and judges it by what reaches the mixer, the
 * sound source and the log. The fixture builds the service from its template, lets one frame pass
 * and only then fetches the shared instance, which the tests use through one pointer. Playing
 * state and mixer gain carry over from one call to the next within a test, so the order of the
 * calls is part of what is checked.
 */
#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Template.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class SoundManagerTest : public EngineFixture {
protected:
    SoundManager* sm = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_NE(Template::Instantiate("Services/SoundManager"), nullptr);
        Frames(1);
        sm = SoundManager::Instance();
        ASSERT_NE(sm, nullptr);
    }
};
}  // namespace

TEST_F(SoundManagerTest, EveryNameTheGameAsksForIsRegistered) {
    const char* names[] = {"sfx_explosive", "sfx_get_reward",   "sfx_start_mission", "music_win",
                           "music_lose",    "sfx_critical_hit", "sfx_military_alarm"};
    for (const char* n : names) {
        auto clip = sm->GetAudioClip(n);
        ASSERT_TRUE(clip) << n;
        EXPECT_FALSE(clip->isPlaceholder()) << n << " has a file under resources/Sounds";
    }
}

TEST_F(SoundManagerTest, MusicAlreadyPlayingIsLeftAloneAndRestartsOnRequest) {
    sm->PlayMusic("music_menu", -5);
    EXPECT_TRUE(sm->IsPlayingMusic("music_menu"));
    EXPECT_FLOAT_EQ(AudioMixer::GetFloat("musicVolume"), -5);
    AudioMixer::ClearHistory();
    // A request for the track already playing changes nothing: the gain stays at -5 instead of
    // moving to 0, and the history cleared just above stays empty.
    sm->PlayMusic("music_menu", 0);
    EXPECT_FLOAT_EQ(AudioMixer::GetFloat("musicVolume"), -5) << "not even the gain changes";
    EXPECT_TRUE(AudioMixer::History().empty());
    sm->PlayMusicFromBeginning("music_menu", 0);
    EXPECT_EQ(AudioMixer::History().size(), 1u);
    EXPECT_FLOAT_EQ(AudioMixer::GetFloat("musicVolume"), 0);
    sm->StopMusic();
    EXPECT_FALSE(sm->IsPlayingMusic("music_menu"));
    LogCapture cap;
    sm->PlayMusic("music_nowhere", 0);
    EXPECT_TRUE(cap.Has(LogLevel::Error, "Music name not found=music_nowhere"));
}

TEST_F(SoundManagerTest, EffectGainStaysForTheNextClickAndUnknownNamesAreLogged) {
    sm->PlaySfx("sfx_trigger_water", -15);
    // The click is given no gain of its own, so it plays at the -15 left by the effect before it.
    // Both plays count as one-shots, which gives 2.
    sm->PlaySfxClick();
    EXPECT_FLOAT_EQ(AudioMixer::GetFloat("sfxVolume"), -15);
    EXPECT_EQ(sm->audioSfx().oneShotCount(), 2);
    LogCapture cap;
    sm->PlaySfx("sfx_nowhere", 0);
    EXPECT_TRUE(cap.Has(LogLevel::Error, "Sfx clip name does not exist in dictionary: sfx_nowhere"));
    sm->PlaySfx(AudioClipPtr{}, 0);
    EXPECT_TRUE(cap.Has(LogLevel::Info, "[PlaySfx] Clip NULL"));
}

TEST_F(SoundManagerTest, ASecondServiceDestroysItselfAndKeepsTheFirst) {
    Template::Instantiate("Services/SoundManager")->name = "Second";
    Frames(2);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    SceneManager::Register("Other", [] {});
    SceneManager::LoadScene("Other");
    // The service must outlive the scene it was created in, so the same pointer is expected after
    // the load.
    Frames(1);
    EXPECT_EQ(SoundManager::Instance(), sm);
}
