#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/Root.h"
#include "data/ProfileManager.h"
#include "support/EngineFixture.h"
#include "support/TempDataDir.h"

using namespace engine;

namespace {
class ProfileTest : public EngineFixture {
protected:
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
    EXPECT_EQ(ProfileManager::UserProfile()->playerGunData.data(), std::optional<std::string>(""));
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Login");
    UserProfile* p = ProfileManager::UserProfile();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(int(p->gunSpecialId), -1);
    EXPECT_EQ(int(p->grenadeId), 500);
    EXPECT_FLOAT_EQ(float(p->musicVolume), 1.0f);
    EXPECT_EQ(p->dateLastLogin.data(), (DateTime{1991, 11, 9, 0, 0, 0}));
    ProfileManager::SaveAll();

    // A new run over the same store reads every value back and writes nothing.
    p->gunNormalId.Set(3);
    ProfileManager::SaveAll();
    ProfileManager::ResetForTests();
    PlayerPrefs::Close();
    SceneManager::LoadNow("Boot");
    EXPECT_FALSE(PlayerPrefs::Store().HasUnsavedChanges());
    EXPECT_EQ(int(ProfileManager::UserProfile()->gunNormalId), 3);
}

TEST_F(ProfileTest, ASecondRootRebuildsNeitherCipherNorProfileButLoadsItsScene) {
    SceneManager::LoadNow("Boot");
    auto* cipher = ProfileManager::dataEncryption();
    auto* profile = ProfileManager::UserProfile();
    Frames(1);
    Screen::sleepTimeout = 0;
    auto* go = GameObject::Create("Root 2");
    go->AddComponent<Root>()->nextScene = "Boot";
    EXPECT_EQ(ProfileManager::dataEncryption(), cipher);
    EXPECT_EQ(ProfileManager::UserProfile(), profile);
    EXPECT_EQ(Screen::sleepTimeout, Screen::kNeverSleep);
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Boot");
}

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
    p->ResetTo(nullptr);
    EXPECT_TRUE(cap.Entries().empty());
    RawUserProfile raw = p->GetRawUserProfile();
    raw.gunSpecialId = 104;
    raw.playerGunData = "[]";
    raw.isRemoveAds = true;
    p->ResetTo(&raw);
    EXPECT_TRUE(cap.Has(LogLevel::Info, "**** RESTORE DATA COMPLETE ****"));
    EXPECT_EQ(int(p->gunSpecialId), 104);
    EXPECT_TRUE(bool(p->isRemoveAds));
    Json j = Json::parse(p->GetRawUserProfileJsonString());
    EXPECT_EQ(j.size(), 59u);
    auto it = j.begin();
    ++it;
    EXPECT_EQ(it.key(), "gunNormalId") << "declaration order";
    EXPECT_EQ(j["dateLastLogin"], "1991-11-09 00:00:00");
    EXPECT_EQ(jsonio::Parse<RawUserProfile>(j.dump())->gunSpecialId, 104);
}
