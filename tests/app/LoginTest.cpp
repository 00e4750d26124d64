/*
 * Runs Login over a test store and checks what reaches the GameData hub, the equipped ids in the
 * profile and the stored text of the collections. Most tests store JSON, enter "Login" and compare
 * the hub with the held text; a new run with an empty hub between two logins tells what was saved
 * from what was only in memory. Later tests cover the version label, the play button, the road
 * from boot to menu, the new-player files and the refusal of numbers that do not fit their fields.
 */
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "core/Fa.h"

#include "app/GameScenes.h"
#include "app/Login.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "data/PlayerDataFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/Ads.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "services/GoogleAds.h"
#include "services/MasterInfo.h"
#include "ui/Loading.h"
#include "ui/Popup.h"
#include "ui/SceneFading.h"

using engine::LogLevel;

namespace {

// The fourteen collections that Login reads, each with its new-player file.
const PlayerCollectionSlot* const kSlots[] = {
    &_PlayerProfile::kSlot,
    &_PlayerResourcesData::kSlot,
    &_PlayerDudodData::kSlot,
    &_PlayerDudodSkillData::kSlot,
    &_PlayerGunData::kSlot,
    &_PlayerGrenadeData::kSlot,
    &_PlayerMeleeWeaponData::kSlot,
    &_PlayerCampaignStageProgressData::kSlot,
    &_PlayerCampaignRewardProgressData::kSlot,
    &_PlayerBoosterData::kSlot,
    &_PlayerSelectingBooster::kSlot,
    &_PlayerDailyQuestData::kSlot,
    &_PlayerAchievementData::kSlot,
    &_PlayerTutorialData::kSlot,
};

class LoginTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        // The hub is static and a login keeps the tables it finds there, so tables of an earlier
        // test would pass for freshly loaded ones.
        GameData::ResetForTests();
    }
    void TearDown() override {
        // The language outlives a test, and the version label test ends in "Klingon"; English is
        // put back for whatever runs next.
        engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
        GameData::ResetForTests();
        PlayerDataFixture::TearDown();
    }

    // One entry into "Login": its component wakes and loads.
    static Login* EnterLogin() { return engine::GameObject::Create("Login")->AddComponent<Login>(); }

    static UserProfile& Profile() { return *ProfileManager::UserProfile(); }
    // Stores the text as it is, without parsing it, so a test can plant an old form or broken
    // JSON.
    static void Store(const PlayerCollectionSlot& slot, const std::string& text) {
        PlayerCollectionStore::Value(slot)->Set(std::optional<std::string>(text));
    }
    // An absent file gives "<missing>", a text that no collection writes, so a comparison with it
    // fails visibly.
    static std::string FileText(const char* path) { return engine::Resources::LoadText(path).value_or("<missing>"); }

    // A new run whose hub starts empty, over what the store holds on disk.
    void NewRunWithEmptyHub() {
        // With the hub emptied, the next login has to read the tables again and can build the
        // collections from stored text only.
        NewRun();
        GameData::ResetForTests();
    }
};

}  // namespace

// Covers both sides of the choice between a new and a known player: the first login writes the
// new-player texts and resets the equipped ids, the login of the later run leaves ids and store
// alone.
TEST_F(LoginTest, AFirstRunOnAnEmptyStoreWritesTheNewPlayerAndFlushesOnce) {
    // Ids that a new player must not keep.
    Profile().dudodId.Set(2);
    Profile().gunNormalId.Set(3);
    Profile().gunSpecialId.Set(101);
    Profile().grenadeId.Set(501);
    Profile().meleeWeaponId.Set(602);
    // Flushed before the login, so a change still pending at the end can only be one that Login
    // made.
    engine::PlayerPrefs::Save();

    engine::LogCapture log;
    EnterLogin();

    for (const PlayerCollectionSlot* slot : kSlots) {
        SCOPED_TRACE(slot->tag);
        EXPECT_EQ(Held(*slot), std::optional<std::string>(FileText(slot->newPlayerPath)));
        EXPECT_TRUE(log.Contains(slot->loadLabel)) << "each load is logged";
    }
    // The old-form progress is not among the slots above. It has nothing to convert on a first
    // run, so no OLD= line is logged.
    EXPECT_EQ(Held(_PlayerCampaignProgressData::kSlot), std::optional<std::string>(""));
    EXPECT_FALSE(log.Contains("PlayerCampaignProgress OLD="));
    EXPECT_EQ(int(Profile().dudodId), 0);
    EXPECT_EQ(int(Profile().gunNormalId), 0);
    // -1 means that no special gun is equipped; unlike the other kinds, this one has no default
    // item.
    EXPECT_EQ(int(Profile().gunSpecialId), -1);
    EXPECT_EQ(int(Profile().grenadeId), 500);
    EXPECT_EQ(int(Profile().meleeWeaponId), 600);
    EXPECT_FALSE(engine::PlayerPrefs::Store().HasUnsavedChanges()) << "flushed at the end";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // Every table is in the hub; the guns in shop order.
    EXPECT_TRUE(GameData::staticGunData && GameData::staticGrenadeData && GameData::staticMeleeWeaponData &&
                GameData::staticCampaignStageData && GameData::staticCampaignBoxRewardData &&
                GameData::staticRecommendGunData && GameData::staticDudodData && GameData::staticDudodSkillData &&
                GameData::staticBoosterData && GameData::staticDailyQuestData && GameData::staticAchievementData &&
                GameData::staticRankData && GameData::staticFreeGiftData && GameData::staticTournamentRankData &&
                GameData::tournamentTopRankRewards && GameData::questDescriptions && GameData::rankNames &&
                GameData::gunValueGem && GameData::campaignStageLevelData);
    // Pairs compare by their first member and false sorts before true, so (false, 7) comes before
    // (true, 0). The pairs are collected in the table's own order, which is what the check is
    // about.
    std::vector<std::pair<bool, int>> order;
    for (const auto& [id, gun] : *GameData::staticGunData) order.emplace_back(gun.isSpecialGun, gun.index);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "normal guns first, each kind by index";
    EXPECT_EQ(GameData::staticGunData->size(), 18u);

    // A later run finds a player: nothing is new, the ids stay as chosen.
    GameData::playerGuns->ReceiveNewGun(1);
    // The gun has to be owned before it is equipped: a login puts an equipped id that the player
    // does not hold back to the default, and the check for 1 would then find 0.
    Profile().gunNormalId.Set(1);
    NewRunWithEmptyHub();
    log.Clear();
    EnterLogin();
    EXPECT_EQ(int(Profile().gunNormalId), 1);
    EXPECT_FALSE(engine::PlayerPrefs::Store().HasUnsavedChanges());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LoginTest, ASecondLoginOfTheRunReloadsTheCollectionsButNotTheTables) {
    EnterLogin();
    // Tables are compared by address after the second login, because equal contents would not tell
    // a kept table from one that was read again.
    const auto* guns = GameData::staticGunData.get();
    const auto* recommend = GameData::staticRecommendGunData.get();
    // This moves the stored gems from the new player's 20 to 25. The coin change on the next line
    // stays in the hub, so the reload brings back 2000.
    GameData::playerResources->ReceiveGem(5);  // saved
    GameData::playerResources->coin = 99999;   // not saved
    const auto* resourcesBefore = GameData::playerResources.get();

    // The shipped tables are gone: a second read of them would fail.
    WriteResource("Unrelated/nothing", "{}");
    engine::LogCapture log;
    EnterLogin();

    EXPECT_EQ(GameData::staticGunData.get(), guns);
    EXPECT_EQ(GameData::staticRecommendGunData.get(), recommend);
    // A table that was kept is still logged at each login; the recommended guns below are the
    // exception.
    EXPECT_TRUE(log.Contains("StaticGunData={"));
    EXPECT_TRUE(log.Contains("TournamentRankRewards={"));
    EXPECT_FALSE(log.Contains("RecommendGunData=")) << "logged only when read";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "no resource was asked for";

    EXPECT_NE(GameData::playerResources.get(), resourcesBefore);
    EXPECT_EQ(GameData::playerResources->gem, 25);
    EXPECT_EQ(GameData::playerResources->coin, 2000) << "what was not saved is dropped";
}

TEST_F(LoginTest, TheOldCampaignProgressConvertsOnce) {
    const std::string old =
        R"({"Normal":{"stageProgress":{"1.1":[false]}},"Hard":{"stageProgress":{"1.1":[false,false,false],"1.2":[]}}})";
    Store(_PlayerCampaignProgressData::kSlot, old);
    engine::LogCapture log;
    EnterLogin();

    // The three flags stand for Normal, Hard and Crazy. Stage 1.1 is listed under Normal and Hard,
    // which gives [true,true,false]; 1.2 is listed under Hard alone, which gives
    // [false,true,false], although its own list is empty.
    const std::string converted = R"({"1.1":[true,true,false],"1.2":[false,true,false]})";
    EXPECT_EQ(jsonio::Dump(*GameData::playerCampaignStageProgress), converted)
        << "a stage listed under a difficulty is passed there, whatever its flags";
    EXPECT_TRUE(log.Has(LogLevel::Info, "PlayerCampaignProgress OLD=" + old));
    EXPECT_TRUE(log.Has(LogLevel::Info, "PlayerCampaignProgress=" + converted));
    EXPECT_NE(GameData::playerCampaignProgress, nullptr);
    // Emptying the old entry is what makes the conversion happen once: the next run finds nothing
    // there to convert.
    EXPECT_EQ(Held(_PlayerCampaignProgressData::kSlot), std::optional<std::string>(""));
    EXPECT_EQ(Held(_PlayerCampaignStageProgressData::kSlot), std::optional<std::string>(converted));
    // Stages passed imply the first tutorial steps.
    EXPECT_TRUE(GameData::playerTutorials->IsCompletedStep(TutorialType::WorldMap));

    NewRunWithEmptyHub();
    log.Clear();
    EnterLogin();
    EXPECT_FALSE(log.Contains("OLD="));
    // The old form stays in the hub only during the run that converted it; later runs work from
    // the new form alone.
    EXPECT_EQ(GameData::playerCampaignProgress, nullptr);
    EXPECT_EQ(jsonio::Dump(*GameData::playerCampaignStageProgress), converted);
}

TEST_F(LoginTest, AnOldProgressBesideANewOneAddsToItAndLosesNothing) {
    Store(_PlayerCampaignStageProgressData::kSlot, R"({"2.1":[true,false,false],"1.1":[true,false,false]})");
    Store(
        _PlayerCampaignProgressData::kSlot,
        R"({"Crazy":{"stageProgress":{"1.1":[]}},"Normal":{"stageProgress":{"1.3":[]}},"7":{"stageProgress":{"1.4":[]}}})");
    engine::LogCapture log;
    EnterLogin();
    // The merge only turns flags on. 1.1 keeps Normal and gains Crazy, 1.3 is added with Normal,
    // and 2.1 is untouched. Stored keys keep their order and new ones go to the end. Stage 1.4 is
    // absent because difficulty 7 is unknown: that part is logged and skipped while the others
    // still convert.
    EXPECT_EQ(jsonio::Dump(*GameData::playerCampaignStageProgress),
              R"({"2.1":[true,false,false],"1.1":[true,false,true],"1.3":[true,false,false]})");
    EXPECT_TRUE(log.Has(LogLevel::Error, "[LoadPlayerCampaignProgressData] Invalid difficulty=7"));
}

TEST_F(LoginTest, AnEquippedGrenadeMissingFromTheTableIsTakenAway) {
    // Both grenades are well formed and owned, so only the table can be the reason for 502 to go.
    const std::string grenades =
        R"({"500":{"id":500,"level":1,"quantity":5,"isNew":false},"502":{"id":502,"level":3,"quantity":9,"isNew":false}})";
    Store(_PlayerGrenadeData::kSlot, grenades);
    Profile().grenadeId.Set(502);
    EnterLogin();
    EXPECT_EQ(int(Profile().grenadeId), 500);
    EXPECT_FALSE(GameData::playerGrenades->ContainsKey(502));
    // The removal is saved at once, unlike the pruning of achievements, which stays in memory.
    EXPECT_EQ(Held(_PlayerGrenadeData::kSlot),
              std::optional<std::string>(R"({"500":{"id":500,"level":1,"quantity":5,"isNew":false}})"));

    // Without the grenade table nothing can be judged, and nothing is taken.
    Store(_PlayerGrenadeData::kSlot, grenades);
    Profile().grenadeId.Set(502);
    GameData::staticGrenadeData.reset();
    engine::LogCapture log;
    // Only the player half is loaded: a full login would find the table absent from the hub and
    // read it again, which would undo the reset above.
    Login::LoadPlayerData();
    EXPECT_EQ(int(Profile().grenadeId), 502);
    EXPECT_TRUE(GameData::playerGrenades->ContainsKey(502));
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "[LoadPlayerGrenadeData] Grenade table not loaded, equipped grenade not checked"));
}

TEST_F(LoginTest, AchievementsWithoutATableRecordArePrunedInMemoryOnly) {
    // COMPLETE_MAP_1_NORMAL has no record in the shipped table.
    const std::string stored = R"({"KILL_ENEMY":{"type":0,"claimTimes":1,"progress":40,"isReady":false},)"
                               R"("COMPLETE_MAP_1_NORMAL":{"type":27,"claimTimes":0,"progress":3,"isReady":false}})";
    Store(_PlayerAchievementData::kSlot, stored);
    engine::LogCapture log;
    EnterLogin();
    const std::string pruned = R"({"KILL_ENEMY":{"type":0,"claimTimes":1,"progress":40,"isReady":false}})";
    EXPECT_TRUE(log.Has(LogLevel::Info, "PlayerAchievementData=" + pruned));
    // The stored text still has both records here, since pruning changes the hub and writes
    // nothing.
    EXPECT_EQ(Held(_PlayerAchievementData::kSlot), std::optional<std::string>(stored)) << "not saved here";
    // The achievement tracker, made right after, adds the records of its live
    // kinds (guns owned, rank) in memory.
    for (auto live :
         {AchievementType::OWN_NORMAL_GUN, AchievementType::OWN_SPECIAL_GUN, AchievementType::RANK_REACH_LEVEL})
        GameData::playerAchievements->Remove(live);
    EXPECT_EQ(jsonio::Dump(*GameData::playerAchievements), pruned);
    // The next ordinary save writes the pruned set, and from then on the record is gone from the
    // store too.
    GameData::playerAchievements->Save();
    EXPECT_EQ(Held(_PlayerAchievementData::kSlot), std::optional<std::string>(pruned));

    // A missing table would prune everything: nothing is pruned then.
    Store(_PlayerAchievementData::kSlot, stored);
    GameData::staticAchievementData.reset();
    // Called directly, so the achievement table stays unloaded while the two stored records are
    // read again.
    Login::LoadPlayerData();
    EXPECT_EQ(GameData::playerAchievements->size(), 2u);
}

TEST_F(LoginTest, WhatThePlayerHasDoneImpliesTutorialSteps) {
    using T = TutorialType;
    // One row: the stored state before a login, and the exact set of tutorial steps that must be
    // complete after it.
    struct Case {
        const char* what;
        const char* progress;
        int heroLevel;
        int firstGunLevel;  // 0: gun 0 not owned
        bool ownsGun107;
        std::set<T> done;
    };
    // The Weapon step follows from owning gun 107 or from gun 0 above level 1. The last row fixes
    // the edge between them: without gun 0 its level counts as 1, not 0, and nothing is implied.
    // The hero row does the same for Character with level 2.
    const Case cases[] = {
        {"nothing yet", "{}", 1, 1, false, {}},
        {"a stage passed", R"({"1.1":[true,false,false]})", 1, 1, false, {T::WorldMap, T::Booster, T::ActionInGame}},
        {"the hero upgraded", "{}", 2, 1, false, {T::Character}},
        {"gun 107 alone", "{}", 1, 0, true, {T::Weapon}},
        {"gun 0 upgraded", "{}", 1, 3, false, {T::Weapon}},
        {"no gun 0 counts as level 1", "{}", 1, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Steps are saved by each login, so without this the steps of one row would show up as
        // done in the next.
        Store(_PlayerTutorialData::kSlot, "{}");
        Store(_PlayerCampaignStageProgressData::kSlot, c.progress);
        Store(_PlayerDudodData::kSlot, R"({"0":{"id":0,"level":)" + std::to_string(c.heroLevel) + "}}");
        std::string guns = "{";
        if (c.firstGunLevel > 0)
            guns += R"("0":{"id":0,"level":)" + std::to_string(c.firstGunLevel) + R"(,"ammo":0,"isNew":false})";
        // The comma is needed only after gun 0. For gun 107 alone the text becomes {"107":{...}},
        // and with neither gun it is {}, which is still a valid collection.
        if (c.ownsGun107)
            guns += std::string(c.firstGunLevel > 0 ? "," : "") + R"("107":{"id":107,"level":1,"ammo":5,"isNew":true})";
        Store(_PlayerGunData::kSlot, guns + "}");
        // Hero 0 is the only hero stored above, so the equipped hero has to be the same one for
        // its level to count.
        Profile().dudodId.Set(0);

        EnterLogin();
        // Steps recorded as false are left out. Comparing whole sets fails on a step too many as
        // well as on one too few.
        std::set<T> done;
        for (const auto& [type, flag] : *GameData::playerTutorials)
            if (flag) done.insert(type);
        EXPECT_EQ(done, c.done);
        const std::string held = jsonio::Dump(*GameData::playerTutorials);
        NewRunWithEmptyHub();
        // Checked after a new run, so the text comes from disk and not from what the login left in
        // memory.
        EXPECT_EQ(Held(_PlayerTutorialData::kSlot), std::optional<std::string>(held)) << "the steps were saved";
    }
}

TEST_F(LoginTest, AStoredCollectionThatDoesNotReadNeitherStopsTheLoadNorIsLost) {
    // This login fills the store first, so the broken texts below stand beside complete
    // collections, as they would for a player who has played before.
    Login* first = EnterLogin();
    (void)first;
    // Two kinds of unreadable text: this one is not JSON at all, the next is valid JSON but an
    // array where the collection is an object.
    Store(_PlayerGunData::kSlot, "{not json");
    Store(_PlayerResourcesData::kSlot, "[1,2]");
    Store(_PlayerTutorialData::kSlot, "{}");
    Store(_PlayerCampaignStageProgressData::kSlot, R"({"1.1":[true,false,false]})");
    // The new player's guns do not include gun 3, so falling back to them has to correct this id
    // as well.
    Profile().gunNormalId.Set(3);
    NewRunWithEmptyHub();
    // And one whose store entry fails its check.
    const std::string brokenEntry = "00ff.not-a-ciphertext";
    // Written below the level of collection values. The new run after it drops what is held in
    // memory, so the login meets the entry itself.
    SetRawEntry(_PlayerDudodData::kSlot, brokenEntry);
    NewRunWithEmptyHub();

    engine::LogCapture log;
    EnterLogin();
    // At least one error each for guns, resources and heroes. The bound is a minimum, so further
    // messages about the same failure do not break the test.
    EXPECT_GE(log.Count(LogLevel::Error), 3u);
    // Play goes on with a new player's guns, coins and heroes in memory...
    EXPECT_TRUE(GameData::playerGuns->ContainsKey(0));
    EXPECT_EQ(GameData::playerResources->coin, 2000);
    EXPECT_TRUE(GameData::playerDudods->ContainsKey(0));
    EXPECT_EQ(int(Profile().gunNormalId), 0) << "the equipment names a gun the player holds";
    // ...the tutorial steps implied by the readable progress are saved...
    EXPECT_TRUE(GameData::playerTutorials->IsCompletedStep(TutorialType::WorldMap));
    // ...and what was stored is still there, also copied aside, after a new run.
    NewRunWithEmptyHub();
    // The fallback collections live in memory only. Saving them during the load would overwrite
    // the text that the player still has on disk.
    EXPECT_EQ(Held(_PlayerGunData::kSlot), std::optional<std::string>("{not json"));
    EXPECT_EQ(Held(_PlayerResourcesData::kSlot), std::optional<std::string>("[1,2]"));
    // An entry that fails its check gives no collection text to compare, so the raw form is
    // compared instead.
    EXPECT_EQ(RawEntry(_PlayerDudodData::kSlot), brokenEntry);
    EXPECT_TRUE(PlayerCollectionStore::ReadAside(_PlayerGunData::kSlot).has_value());
    EXPECT_EQ(PlayerCollectionStore::ReadAside(_PlayerDudodData::kSlot), std::optional<std::string>(brokenEntry));
}

TEST_F(LoginTest, TheVersionLabelFollowsTheLanguage) {
    WriteResource("Localization/English/login", R"({"Game.Version": "Version "})");
    WriteResource("Localization/Persian/login", R"({"Game.Version": "نسخه "})");
    WriteResource("Localization/Klingon/login", R"({"Game.Version": "X"})");
    // Reads the texts written above, so that "Klingon" is known as a language before it is chosen.
    engine::Localization::Reload();
    MasterInfo::Instance()->version = 1.5f;
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage("Klingon"));

    // The label is reached through the "@Version" reference, so the object tree is built from JSON
    // and the reference is resolved as part of that.
    const Json scene = Json::parse(R"({"name": "Canvas", "components": [{"type": "Login", "textVersion": "@Version"}],
                                       "children": [{"name": "Version", "components": [{"type": "Text", "text": "scene text"}]}]})");
    engine::LogCapture log;  // the tables are missing here: logged, never fatal
    engine::GameObject* go = engine::Template::InstantiateJson(scene, "login test");
    ASSERT_NE(go, nullptr);
    auto* label = engine::GameObject::Find("Canvas/Version")->GetComponent<engine::Text>();
    Frames(1);
    EXPECT_EQ(label->text, "scene text") << "another language leaves the label";

    engine::Localization::SetCurrentLanguage(engine::Localization::kEnglish);
    // The float 1.5 is printed without trailing zeros, and in English the number follows the word.
    EXPECT_EQ(label->text, "Version 1.5");
    engine::Localization::SetCurrentLanguage(engine::Localization::kPersian);
    // Persian reads from right to left, so a number that follows the word stands at the left end
    // of the shaped string.
    EXPECT_EQ(label->text, "1.5" + Fa::faConvert("نسخه ")) << "shaped, the number on the left";
    engine::Localization::SetCurrentLanguage("Klingon");
    // A language other than English and Persian leaves the label as it was, so the Persian text is
    // still there after the switch.
    EXPECT_EQ(label->text, "1.5" + Fa::faConvert("نسخه ")) << "shaped, the number on the left";
    engine::Localization::Reload();
}

TEST_F(LoginTest, ThePlayButtonShowsOneAdAndLeavesOnceHoweverOftenItIsPressed) {
    engine::Ads::SetProvider(std::make_unique<engine::InstantAdsProvider>());
    engine::GameObject::Create("GoogleAds")->AddComponent<GoogleAds>();
    Frames(1);
    ASSERT_NE(engine::Template::Instantiate("Services/SoundManager"), nullptr);
    // The play button leaves through the fader and the loading screen.
    ASSERT_NE(engine::Template::Instantiate("UI/Popup"), nullptr);
    ASSERT_NE(engine::Template::Instantiate("UI/SceneFading"), nullptr);
    // This name is static and could be left from an earlier test; once cleared, "Menu" can only
    // come from the press below.
    Loading::nextScene.clear();
    Login* login = EnterLogin();
    Frames(1);

    // Lowered first, so that the 0 checked at the end shows that the press restored the volume.
    engine::AudioMixer::SetFloat(engine::AudioMixer::kSfxVolume, -10);
    engine::LogCapture log;
    // Two presses come in the same frame and a third after the wait. They cover a press while the
    // first is still pending and one after it has gone through.
    login->PlayAsGuest();
    login->PlayAsGuest();
    // A lambda, because the list of played sounds has to be read afresh before and after the wait.
    auto sounds = [] { return SoundManager::Instance()->audioSfx().oneShotNames(); };
    EXPECT_TRUE(sounds().empty()) << "the second half waits 0.02 s";
    Frames(3);
    login->PlayAsGuest();
    Frames(3);
    int shown = 0;
    // Each comparison adds 0 or 1, so this counts the entries whose whole text matches.
    for (const auto& e : log.Entries()) shown += e.text == "Showing interstitial ad.";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"sfx_explosive"}));
    EXPECT_FLOAT_EQ(engine::AudioMixer::GetFloat(engine::AudioMixer::kSfxVolume), 0.0f);
    EXPECT_EQ(Loading::nextScene, "Menu");
    ASSERT_TRUE(Popup::Instance() && Popup::Instance()->loading);
    EXPECT_TRUE(Popup::Instance()->loading->gameObject()->activeSelf()) << "with the loading screen, never a fade";
    ASSERT_TRUE(SceneFading::Instance());
    EXPECT_FALSE(SceneFading::Instance()->isFading);
    // The provider is shared by the process; it is taken out so that later tests do not show ads
    // through it.
    engine::Ads::SetProvider(nullptr);
}

// The whole road as the game runs it: boot, the splash, "Login", the input
// script's press on the play button, "Menu" with the player's currencies.
TEST_F(LoginTest, TheScriptedBootRoadReachesTheMenu) {
    GameScenes::RegisterAll();
    engine::SceneManager::LoadNow("Boot");
    // Started before the first frame runs, so the script plays alongside the splash from its
    // beginning.
    ASSERT_TRUE(engine::Input::StartReplay(std::string(GAME_TEST_FIXTURES_DIR) + "/login_play.json"));
    engine::LogCapture log;
    Frames(2);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");
    // Two frames have already run, so the count is taken from boot. The loop gives up at 600 to
    // avoid hanging, but a splash that lasts 240 frames or more already fails the check below.
    int frames = 2;
    for (; frames < 600 && engine::SceneManager::ActiveSceneName() == "Splash"; ++frames) Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Login");
    EXPECT_LT(frames, 240) << "the splash is over before the script presses play";
    EXPECT_NE(GameData::playerResources, nullptr);
    // Bounded for the same reason: a press that leads nowhere ends in a failed check and not in an
    // endless loop.
    for (int i = 0; i < 600 && engine::SceneManager::ActiveSceneName() != "Menu"; ++i) Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
    Frames(2);
    // These are the new player's amounts, 2000 coins, 20 gems and no medals; the coins also show
    // the thousands separator.
    EXPECT_EQ(engine::UI::GetText("Canvas/Header/Coin/Text"), "2,000");
    EXPECT_EQ(engine::UI::GetText("Canvas/Header/Gem/Text"), "20");
    EXPECT_EQ(engine::UI::GetText("Canvas/Header/Medal/Text"), "0");
    // The replay is global input state and would otherwise go on into the next test.
    engine::Input::Reset();
}

// The new-player files agree with what a new player is given.
TEST_F(LoginTest, NewPlayerFilesHoldWhatANewPlayerIsGiven) {
    // Only the tables go through Login. The new-player files are parsed directly below, so no
    // fallback during a login can hide a bad file.
    Login::LoadStaticData();
    // An absent file is parsed as JSON null, because parsing an empty text would throw inside the
    // helper.
    auto load = [](const char* path) { return Json::parse(engine::Resources::LoadText(path).value_or("null")); };

    const auto heroes = load(_PlayerDudodData::kSlot.newPlayerPath).get<_PlayerDudodData>();
    ASSERT_NE(heroes.Find(0), nullptr);
    EXPECT_EQ(heroes.Find(0)->level, 1);

    const auto skills = load(_PlayerDudodSkillData::kSlot.newPlayerPath).get<_PlayerDudodSkillData>();
    ASSERT_NE(skills.Find(0), nullptr) << "hero 0 has its skill entry";
    // Checked from the table's side: a skill added there for hero 0 needs a key in the new-player
    // file too. Skills of other heroes do not concern a new player.
    for (const auto& skill : *GameData::staticDudodSkillData) {
        if (skill.dudodId != 0) continue;
        EXPECT_TRUE(skills.Find(0)->ContainsKey(skill.id)) << "skill " << skill.id;
    }

    const auto guns = load(_PlayerGunData::kSlot.newPlayerPath).get<_PlayerGunData>();
    // Gun 0 is the normal gun that a login falls back to, so it has to be owned, present in the
    // table and not special.
    ASSERT_NE(guns.Find(0), nullptr);
    ASSERT_NE(GameData::staticGunData->Find(0), nullptr);
    EXPECT_FALSE(GameData::staticGunData->Find(0)->isSpecialGun);

    // 500 and 600 are the ids that a login equips when the chosen grenade or melee weapon is not
    // held. Each must be in the player's file and in the table, or the fallback itself would name
    // an item that does not exist.
    const auto grenades = load(_PlayerGrenadeData::kSlot.newPlayerPath).get<_PlayerGrenadeData>();
    EXPECT_TRUE(grenades.ContainsKey(500));
    EXPECT_TRUE(GameData::staticGrenadeData->ContainsKey(500));
    const auto melee = load(_PlayerMeleeWeaponData::kSlot.newPlayerPath).get<_PlayerMeleeWeaponData>();
    EXPECT_TRUE(melee.ContainsKey(600));
    EXPECT_TRUE(GameData::staticMeleeWeaponData->ContainsKey(600));

    const auto boosters = load(_PlayerBoosterData::kSlot.newPlayerPath).get<_PlayerBoosterData>();
    for (const auto& [type, name] : EnumNames<BoosterType>::values) {
        // None names no booster and needs no entry; each other value must have one, even if its
        // stock is zero.
        if (type == BoosterType::None) continue;
        EXPECT_TRUE(boosters.ContainsKey(type)) << name;
    }
    // A booster selected in advance has to be one that the file above gives the player an entry
    // for.
    for (BoosterType type : load(_PlayerSelectingBooster::kSlot.newPlayerPath).get<_PlayerSelectingBooster>())
        EXPECT_TRUE(boosters.ContainsKey(type));

    for (const auto& quest : load(_PlayerDailyQuestData::kSlot.newPlayerPath).get<_PlayerDailyQuestData>())
        EXPECT_NE(GameData::staticDailyQuestData->GetData(quest.type), nullptr);
    // Checked from the file's side: a record without a table entry would be pruned from memory at
    // login.
    for (const auto& [type, record] : load(_PlayerAchievementData::kSlot.newPlayerPath).get<_PlayerAchievementData>())
        EXPECT_NE(GameData::staticAchievementData->GetData(type), nullptr);

    // Every file parses as its collection, the old form's too.
    EXPECT_NO_THROW(load(_PlayerProfile::kSlot.newPlayerPath).get<_PlayerProfile>());
    EXPECT_NO_THROW(load(_PlayerResourcesData::kSlot.newPlayerPath).get<_PlayerResourcesData>());
    EXPECT_NO_THROW(
        load(_PlayerCampaignStageProgressData::kSlot.newPlayerPath).get<_PlayerCampaignStageProgressData>());
    EXPECT_NO_THROW(
        load(_PlayerCampaignRewardProgressData::kSlot.newPlayerPath).get<_PlayerCampaignRewardProgressData>());
    EXPECT_NO_THROW(load(_PlayerTutorialData::kSlot.newPlayerPath).get<_PlayerTutorialData>());
    EXPECT_NO_THROW(load(StaticValue::PATH_JSON_NEW_PLAYER_CAMPAIGN_PROGRESS_DATA).get<_PlayerCampaignProgressData>());
}

TEST_F(LoginTest, EquippedIdsNameOwnedItemsAfterACollectionFallsBack) {
    EnterLogin();
    // Equipment the stored collections held, then the collections turn unreadable.
    Profile().gunNormalId.Set(3);
    Profile().gunSpecialId.Set(103);
    Profile().grenadeId.Set(501);
    Profile().meleeWeaponId.Set(602);
    Profile().dudodId.Set(2);
    // The profile itself stays readable, so it still names gun 3, grenade 501, melee weapon 602
    // and hero 2 while the collections fall back to a new player's.
    for (const PlayerCollectionSlot* slot :
         {&_PlayerGunData::kSlot, &_PlayerGrenadeData::kSlot, &_PlayerMeleeWeaponData::kSlot, &_PlayerDudodData::kSlot})
        Store(*slot, "{not json");
    NewRunWithEmptyHub();

    EnterLogin();
    // Rows carry the name and the id, so a failure tells which item is not owned. The special gun
    // is left out because its fallback, -1, is never an owned id.
    const struct {
        const char* what;
        int id;
        bool owned;
    } equipped[] = {
        {"normal gun", Profile().gunNormalId, GameData::playerGuns->ContainsKey(Profile().gunNormalId)},
        {"grenade", Profile().grenadeId, GameData::playerGrenades->ContainsKey(Profile().grenadeId)},
        {"melee weapon", Profile().meleeWeaponId, GameData::playerMeleeWeapons->ContainsKey(Profile().meleeWeaponId)},
        {"hero", Profile().dudodId, GameData::playerDudods->ContainsKey(Profile().dudodId)},
    };
    for (const auto& e : equipped) EXPECT_TRUE(e.owned) << e.what << " id=" << e.id;
    EXPECT_EQ(int(Profile().gunSpecialId), -1) << "no special gun is held: none equipped";
    EXPECT_EQ(int(Profile().gunNormalId), 0);
    EXPECT_EQ(int(Profile().grenadeId), 500);
    EXPECT_EQ(int(Profile().meleeWeaponId), 600);
    EXPECT_EQ(int(Profile().dudodId), 0);
}

TEST_F(LoginTest, ATableWithANumberItsFieldCannotHoldIsNotLoadedAndTheLogNamesFileAndField) {
    // Each text has one number that does not fit. 4294967296 is 2 to the power of 32 and would
    // become 0, a valid id, if it were cut to 32 bits. The others are too large, negative, not
    // whole, or a key beyond the int range.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"0":{"id":0,"coinUnlock":1e20}})", "0.coinUnlock"}, {R"({"0":{"id":4294967296}})", "0.id"},
        {R"({"0":{"id":0,"gemUnlock":-5}})", "0.gemUnlock"},     {R"({"0":{"id":0.5}})", "0.id"},
        {R"({"99999999999":{"id":0}})", "key 99999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A table already in the hub is not read again, so each case needs an empty one.
        GameData::ResetForTests();
        WriteResource(StaticValue::PATH_JSON_STATIC_GUN_DATA, c.text);
        engine::LogCapture log;
        Login::LoadStaticData();
        // One bad number refuses the whole table; no part of it reaches the hub.
        EXPECT_EQ(GameData::staticGunData, nullptr);
        EXPECT_TRUE(
            log.Contains(std::string("[LoadStaticData] Unreadable table=") + StaticValue::PATH_JSON_STATIC_GUN_DATA));
        EXPECT_TRUE(log.Contains(c.field));
    }
    // A float beyond float range is refused as well, never read as infinity.
    std::string error;
    // The largest float is about 3.4028e38, so 1e39 is refused, while -3.4e38 in the last check
    // still fits.
    EXPECT_FALSE(jsonio::Parse<std::vector<float>>("[1, 1e39]", &error));
    EXPECT_NE(error.find("beyond float range"), std::string::npos) << error;
    EXPECT_EQ(jsonio::Parse<std::vector<float>>("[1.5, -3.4e38]"), (std::vector<float>{1.5f, -3.4e38f}));
}
