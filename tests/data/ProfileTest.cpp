/*
 * Checks the stored profile through its life: first boot, later boots, deletion, export and
 * restore, and the two ways in which reading it can fail. ProfileManager holds one profile for the
 * process and PlayerPrefs holds the open store, so a restart is played by saving, resetting the
 * manager and closing the store, in that order. The next boot or Init then has to read from the
 * file. A failed read must give a playable profile without harming what is stored.
 */
#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/Root.h"
#include "data/ProfileManager.h"
#include "support/EngineFixture.h"
#include "support/SqliteFaultInjector.h"
#include "support/TempDataDir.h"

using namespace engine;

namespace {
// The manager's state outlives a single test, so it is reset both before the engine starts and
// after it has been torn down.
class ProfileTest : public EngineFixture {
protected:
    // As a member it is destroyed after TearDown has run, so the directory is still there while
    // the engine shuts down.
    TempDataDir dir;
    void SetUp() override {
        ProfileManager::ResetForTests();
        EngineFixture::SetUp();
        GameScenes::RegisterAll();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        ProfileManager::ResetForTests();
    }
    size_t StoreEntries() { return PlayerPrefs::Store().Count(); }
};
}  // namespace

TEST_F(ProfileTest, FirstBootWritesEveryValueOnceAndASecondBootWritesNothing) {
    SceneManager::LoadNow("Boot");
    EXPECT_EQ(StoreEntries(), 59u) << "one entry per value before the next scene loads";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");
    // Already readable while Boot is the active scene, so the scenes after it can rely on the
    // profile.
    EXPECT_EQ(ProfileManager::UserProfile()->playerGunData.data(), std::optional<std::string>(""));
    // The splash, then the title screen.
    for (int i = 0; i < 600 && SceneManager::ActiveSceneName() != "Login"; ++i) Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Login");
    UserProfile* p = ProfileManager::UserProfile();
    ASSERT_NE(p, nullptr);
    // Defaults of a first start: no special gun is chosen, shown by -1, while grenade 500 is.
    EXPECT_EQ(int(p->gunSpecialId), -1);
    EXPECT_EQ(int(p->grenadeId), 500);
    EXPECT_FLOAT_EQ(float(p->musicVolume), 1.0f);
    EXPECT_EQ(p->dateLastLogin.data(), (DateTime{1991, 11, 9, 0, 0, 0}));
    ProfileManager::SaveAll();

    // A new run over the same store reads every value back and writes nothing.
    p->gunNormalId.Set(3);
    // Saved before the reset, because the reset and the close stand for the end of the process.
    ProfileManager::SaveAll();
    ProfileManager::ResetForTests();
    PlayerPrefs::Close();
    SceneManager::LoadNow("Boot");
    // A boot that wrote its defaults again would leave unsaved changes here, even if the values
    // were equal.
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
    EXPECT_EQ(int(ProfileManager::UserProfile()->gunNormalId), 3);
}

TEST_F(ProfileTest, ASecondRootRebuildsNeitherCipherNorProfileButLoadsItsScene) {
    SceneManager::LoadNow("Boot");
    auto* cipher = ProfileManager::dataEncryption();
    auto* profile = ProfileManager::UserProfile();
    Frames(1);
    // Set to another value first, so that the check below shows the second Root setting it again.
    Screen::sleepTimeout = 0;
    auto* go = GameObject::Create("Root 2");
    go->AddComponent<Root>()->nextScene = "Boot";
    // Comparing addresses shows that the objects were kept and not replaced by equal ones.
    EXPECT_EQ(ProfileManager::dataEncryption(), cipher);
    EXPECT_EQ(ProfileManager::UserProfile(), profile);
    EXPECT_EQ(Screen::sleepTimeout, Screen::kNeverSleep);
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");
}

// DeleteAll empties the store but not the values in memory. Set compares with the value held, so
// setting the default 500 again is no change and writes nothing, while 501 creates one entry.
TEST_F(ProfileTest, AfterDeleteAllSettingTheHeldValueWritesNothing) {
    SceneManager::LoadNow("Boot");
    UserProfile* p = ProfileManager::UserProfile();
    ProfileManager::DeleteAll();
    EXPECT_EQ(StoreEntries(), 0u);
    p->grenadeId.Set(500);
    EXPECT_EQ(StoreEntries(), 0u);
    p->grenadeId.Set(501);
    EXPECT_EQ(StoreEntries(), 1u);
}

TEST_F(ProfileTest, RawProfileExportAndRestore) {
    SceneManager::LoadNow("Boot");
    UserProfile* p = ProfileManager::UserProfile();
    LogCapture cap;
    // Restoring from null is allowed: it changes nothing and logs nothing.
    p->ResetTo(nullptr);
    EXPECT_TRUE(cap.Entries().empty());
    // The raw profile is a copy, so the edits below reach the live profile only through ResetTo.
    RawUserProfile raw = p->GetRawUserProfile();
    raw.gunSpecialId = 104;
    raw.playerGunData = "[]";
    raw.isRemoveAds = true;
    p->ResetTo(&raw);
    EXPECT_TRUE(cap.Has(LogLevel::Info, "**** RESTORE DATA COMPLETE ****"));
    EXPECT_EQ(int(p->gunSpecialId), 104);
    EXPECT_TRUE(bool(p->isRemoveAds));
    Json j = Json::parse(p->GetRawUserProfileJsonString());
    // The same count as the store entries after a first boot, so no value is left out of the
    // export.
    EXPECT_EQ(j.size(), 59u);
    auto it = j.begin();
    ++it;
    EXPECT_EQ(it.key(), "gunNormalId") << "declaration order";
    EXPECT_EQ(j["dateLastLogin"], "1991-11-09 00:00:00");
    EXPECT_EQ(jsonio::Parse<RawUserProfile>(j.dump())->gunSpecialId, 104);
}

namespace {
// A profile written with one cipher setting, the run ended.
void SaveAPlayer(std::string_view password, std::string_view salt, int gun) {
    // Ends like a closed game: saved, manager reset and store closed, so that the next Init reads
    // the file with its own settings.
    ProfileManager::Init(password, salt);
    ProfileManager::UserProfile()->gunNormalId.Set(gun);
    ProfileManager::SaveAll();
    ProfileManager::ResetForTests();
    PlayerPrefs::Close();
}
}  // namespace

TEST_F(ProfileTest, AProfileWrittenWithAnotherPasswordOrSaltIsReportedWithoutTheSecrets) {
    {
        LogCapture log;
        SaveAPlayer("first password", "first salt", 3);
        EXPECT_FALSE(log.Contains("password/salt")) << "a first start is no mismatch";
    }
    // One case changes the password and the other the salt, so either one alone must be enough to
    // be noticed.
    struct Case {
        const char* password;
        const char* salt;
    } changed[] = {{"second password", "first salt"}, {"first password", "second salt"}};
    for (const auto& c : changed) {
        SCOPED_TRACE(std::string(c.password) + " / " + c.salt);
        LogCapture log;
        ProfileManager::Init(c.password, c.salt);
        EXPECT_TRUE(log.Contains("could not be read with the configured password/salt"));
        // Both old and new settings are looked for, since a message could leak the configured ones
        // as easily as those that wrote the file.
        for (const char* secret : {"first password", "second password", "first salt", "second salt"})
            EXPECT_FALSE(log.Contains(secret)) << secret;
        EXPECT_EQ(int(ProfileManager::UserProfile()->gunNormalId), 0) << "a new player";
        // The new player is saved over the same store on purpose. The final check holds only if
        // this leaves the old player's entries in place.
        ProfileManager::SaveAll();
        ProfileManager::ResetForTests();
        PlayerPrefs::Close();
    }
    // The old entries were kept: the old settings find the player again.
    LogCapture log;
    ProfileManager::Init("first password", "first salt");
    EXPECT_FALSE(log.Contains("password/salt"));
    EXPECT_EQ(int(ProfileManager::UserProfile()->gunNormalId), 3);
}

// A store that does not open must not be mistaken for a first start or a wrong password, as either
// could end with defaults written over the saved player.
TEST_F(ProfileTest, AStoreThatCannotBeOpenedLeavesTheProfileUnavailableAndTheSavedPlayerIntact) {
    SaveAPlayer("password", "salt", 3);
    // The canonical form has symbolic links resolved, so the injector gets the real path of the
    // store file.
    SqliteFaultInjector inject((std::filesystem::canonical(dir.path()) / PlayerPrefs::kFileName).string());
    inject.Set(SqliteFaultInjector::Fault::OpenFails);
    {
        LogCapture log;
        ProfileManager::Init("password", "salt");
        EXPECT_TRUE(log.Contains("The profile is unavailable"));
        EXPECT_FALSE(log.Contains("password/salt"));
        UserProfile* p = ProfileManager::UserProfile();
        ASSERT_NE(p, nullptr) << "the game still runs";
        // Set works in memory and SaveAll must not fail, but the 7 may not reach the file: the
        // later run has to find 3.
        p->gunNormalId.Set(7);
        ProfileManager::SaveAll();
        ProfileManager::ResetForTests();
        PlayerPrefs::Close();
    }
    // Lifted after the reset and close, so the next Init opens the file afresh.
    inject.Set(SqliteFaultInjector::Fault::None);
    LogCapture log;
    ProfileManager::Init("password", "salt");
    EXPECT_FALSE(log.Contains("The profile is unavailable"));
    EXPECT_EQ(int(ProfileManager::UserProfile()->gunNormalId), 3);
    // A file that could not be opened is not treated as corrupt, so no renamed copy may appear
    // beside it.
    EXPECT_FALSE(
        std::filesystem::exists(dir.path() / (std::string(PlayerPrefs::kFileName) + PrefsStore::kCorruptSuffix + "1")));
}
