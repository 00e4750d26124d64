/*
 * Checks the settings screen against the state it changes: the player's data, the mixer volumes
 * and the language. The screen belongs to the popup root, not to the menu canvas, so tests open it
 * through the menu and then reach it through the popup. Questions and notices go through that same
 * popup, and a test has to answer one with Yes or No before going on. Where saving matters, a new
 * run is started and the values are read again.
 */
#include <string>

#include "data/MapUtils.h"
#include "data/PlayerCampaignStageProgressData.h"
#include "data/PlayerResourcesData.h"
#include "data/PlayerTutorialData.h"
#include "data/ProfileManager.h"
#include "engine/core/Resources.h"
#include "menus/MenuFixture.h"
#include "menus/Setting.h"

namespace {

class SettingTest : public MenuFixture {
protected:
    Setting* setting = nullptr;
    void OpenSetting() {
        EnterMenu();
        menu->ShowSetting();
        Frames(1);
        setting = popup->setting->GetComponent<Setting>();
        ASSERT_NE(setting, nullptr);
    }
    // Reads the file a new player starts from, so the coins expected after a reset follow the
    // shipped data instead of a number copied here.
    static std::string NewPlayerResources() {
        return engine::Resources::LoadText("JSON/New Player Data/new_player_resources_data").value_or("");
    }
};

}  // namespace

TEST_F(SettingTest, ResetAsksFirstAndLeavesANewPlayerInMemoryAndInTheStore) {
    // A player well on the way.
    GameData::playerResources->ReceiveCoin(50000);
    MapUtils::UnlockCampaignProgress(StageData("1.1", Difficulty::Normal));
    GameData::playerTutorials->SetComplete(TutorialType::WorldMap);
    GameData::isShowingTutorial = true;
    GameData::playerTournamentData.score = 900;
    ProfileManager::UserProfile()->countPlayTournament.Set(4);
    ProfileManager::UserProfile()->gunSpecialId.Set(103);
    // Unlike the other profile values set here, this one must survive the reset, so it needs a
    // value that is easily told from a default.
    ProfileManager::UserProfile()->musicVolume.Set(0.25f);
    GameData::isShowingTutorial = false;
    OpenSetting();

    setting->ResetData();
    EXPECT_TRUE(popup->IsShowing()) << "asked first";
    // The 50,000 received above come on top of 2,000 already held.
    EXPECT_EQ(GameData::playerResources->coin, 52000) << "nothing reset before the answer";
    popup->No();
    Frames(1);
    EXPECT_EQ(GameData::playerResources->coin, 52000);
    EXPECT_TRUE(popup->setting->activeSelf()) << "No returns to the settings";

    // Answering No ended the first question, so the reset has to be asked for again before Yes can
    // confirm it.
    setting->ResetData();
    popup->Yes();
    // Run twice, in memory and after a reload. It goes through GameData and ProfileManager on each
    // call and keeps no pointer to the player's data, since the reload may replace those objects.
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto fresh = jsonio::Parse<_PlayerResourcesData>(NewPlayerResources());
        ASSERT_TRUE(fresh.has_value());
        EXPECT_EQ(GameData::playerResources->coin, fresh->coin);
        EXPECT_TRUE(GameData::playerCampaignStageProgress->empty());
        EXPECT_FALSE(GameData::playerTutorials->IsCompletedStep(TutorialType::WorldMap));
        EXPECT_EQ(ProfileManager::UserProfile()->countPlayTournament, 0);
        // These defaults have to replace what was set above, such as 103 here, and not merely
        // clear it to zero.
        EXPECT_EQ(ProfileManager::UserProfile()->gunSpecialId, -1);
        EXPECT_EQ(ProfileManager::UserProfile()->grenadeId, 500);
        EXPECT_EQ(ProfileManager::UserProfile()->meleeWeaponId, 600);
        EXPECT_FLOAT_EQ(ProfileManager::UserProfile()->musicVolume, 0.25f) << "the device's volume stays";
    };
    check("in memory");
    EXPECT_FALSE(GameData::isShowingTutorial);
    // Checked apart from the lambda, so it is asserted for the running game only and not after the
    // reload.
    EXPECT_EQ(GameData::playerTournamentData.score, 0);

    // The next run finds the same new player in the store.
    NewRun();
    ResetHub();
    Login::LoadStaticData();
    Login::LoadPlayerData();
    check("after a reload");
}

TEST_F(SettingTest, VolumesApplyAtOnceAndAreSavedOnClose) {
    OpenSetting();
    // The two sliders get different values, so a slider wired to the wrong mixer group or profile
    // field would be caught.
    setting->sound->SetValue(0.3f);
    setting->music->SetValue(0.6f);
    EXPECT_FLOAT_EQ(engine::AudioMixer::Effects().volume(), 0.3f);
    EXPECT_FLOAT_EQ(engine::AudioMixer::Music().volume(), 0.6f);
    // The mixer follows a slider at once, but the profile is only checked after closing, which is
    // when the volumes are saved.
    setting->Hide();
    EXPECT_FLOAT_EQ(ProfileManager::UserProfile()->soundVolume, 0.3f);
    NewRun();
    // The profile is read directly after the new run, without the Login loading that the player
    // collections need.
    EXPECT_FLOAT_EQ(ProfileManager::UserProfile()->soundVolume, 0.3f);
    EXPECT_FLOAT_EQ(ProfileManager::UserProfile()->musicVolume, 0.6f);
}

TEST_F(SettingTest, BackupAndRestoreSayTheyAreNotAvailable) {
    for (bool backup : {true, false}) {
        SCOPED_TRACE(backup ? "backup" : "restore");
        // Reopened on each pass, so the second action starts from a freshly loaded menu.
        OpenSetting();
        backup ? setting->BackUpData() : setting->RestoreData();
        EXPECT_TRUE(popup->IsShowing());
        EXPECT_FALSE(popup->IsInstantLoading());
        // The notice box shows its text in capitals, so the expected string is in capitals too.
        EXPECT_EQ(engine::UI::GetText("Popup/Notice Popup/Box/Content"),
                  "BACKUP AND RESTORE ARE NOT AVAILABLE IN THIS VERSION.");
        popup->Yes();
    }
    EXPECT_FALSE(Setting::IsDeveloperBuild());
    OpenSetting();
    EXPECT_FALSE(setting->btnMax->gameObject()->activeSelf()) << "no developer action as shipped";
}

TEST_F(SettingTest, TheLanguageButtonTogglesBothWays) {
    // The fixture's SetUp selects English, so the first press must give Persian. Its TearDown
    // selects English again, so a failure halfway does not leak into other tests.
    OpenSetting();
    setting->OnSettingLanguageChange();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Persian");
    setting->OnSettingLanguageChange();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
}
