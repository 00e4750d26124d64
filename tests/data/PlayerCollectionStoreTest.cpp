/*
 * Tests how player collections are loaded from and saved to the profile, from a new player's
 * resource file to a stored entry that cannot be read. Most tests plant text in a slot or a file,
 * call NewRun to flush and reopen the store, then load and compare the collection, the load info,
 * the log and the stored entry. The rule behind them is that a load never destroys what it cannot
 * read: the entry stays in place, a copy is kept aside, and play goes on with new-player data.
 * Comparisons use exact text, so entry order matters throughout.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerCollectionStore.h"

namespace {
class PlayerCollectionStoreTest : public PlayerDataFixture {
protected:
    // Gun 0 starts at level 1, so a later level of 2 can only come from a change made by the test.
    static constexpr const char* kNewPlayerGuns = R"({"0":{"id":0,"level":1,"ammo":0,"isNew":true}})";

    // A new player's collection from its file, saved, then read back in a new
    // run: the text is the same at every step, entry order included.
    template <class T>
    void RoundTrip(const std::string& loadLabel, const std::string& saveLabel, const std::string& sample) {
        SCOPED_TRACE(saveLabel);
        const PlayerCollectionSlot& slot = T::kSlot;
        WriteResource(slot.newPlayerPath, sample);
        {
            // The block ends the first object, its info and its log capture before the new run, so
            // the second load has only the store to work from.
            engine::LogCapture cap;
            PlayerDataLoad info;
            auto loaded = T::Load(&info);
            ASSERT_NE(loaded, nullptr);
            EXPECT_TRUE(info.isNewPlayer);
            EXPECT_FALSE(info.isUnreadable);
            EXPECT_EQ(jsonio::Dump(*loaded), sample);
            EXPECT_EQ(Held(slot), std::optional<std::string>(sample)) << "the file's text is stored";
            EXPECT_TRUE(cap.Has(engine::LogLevel::Info, loadLabel + sample));
            // Some collections log loads and saves under the same label, such as PlayerProfile=.
            // Without clearing, the load's line would satisfy the save check even if Save logged
            // nothing.
            cap.Clear();
            loaded->Save();
            EXPECT_TRUE(cap.Has(engine::LogLevel::Info, saveLabel + sample));
        }
        NewRun();
        PlayerDataLoad info;
        auto again = T::Load(&info);
        ASSERT_NE(again, nullptr);
        // The new-player file still exists here, so a false flag shows that the stored entry takes
        // precedence over it.
        EXPECT_FALSE(info.isNewPlayer);
        EXPECT_EQ(jsonio::Dump(*again), sample);
    }

    // Sets the slot's text in the profile without parsing it, so a test can plant content that no
    // collection would write. NewRun then flushes it to the store in enciphered form.
    void Store(const PlayerCollectionSlot& slot, const std::string& text) {
        PlayerCollectionStore::Value(slot)->Set(std::optional<std::string>(text));
    }
};
}  // namespace

TEST_F(PlayerCollectionStoreTest, EveryCollectionRoundTripsInItsOrderWithItsLabels) {
    RoundTrip<_PlayerProfile>("PlayerProfile=", "PlayerProfile=", R"({"level":3,"exp":420})");
    RoundTrip<_PlayerResourcesData>("PlayerResources=", "PlayerResourcesData=",
                                    R"({"coin":10,"gem":2,"stamina":0,"medal":1,"tournamentTicket":2})");
    // Keys are deliberately out of numeric order, here 2 before 0: a container that sorted its
    // keys would fail the text comparison.
    RoundTrip<_PlayerDudodData>(
        "PlayerDudods=", "PlayerDudodData=", R"({"2":{"id":2,"level":4},"0":{"id":0,"level":1}})");
    RoundTrip<_PlayerDudodSkillData>("PlayerDudodSkills=", "PlayerDudodSkillData=", R"({"0":{"5":1,"0":0,"3":2}})");
    RoundTrip<_PlayerGunData>(
        "PlayerGuns=", "PlayerGunData=",
        R"({"103":{"id":103,"level":2,"ammo":50,"isNew":true},"0":{"id":0,"level":1,"ammo":0,"isNew":false}})");
    RoundTrip<_PlayerGrenadeData>(
        "PlayerGrenades=", "PlayerGrenadeData=",
        R"({"501":{"id":501,"level":1,"quantity":3,"isNew":false},"500":{"id":500,"level":2,"quantity":0,"isNew":true}})");
    RoundTrip<_PlayerMeleeWeaponData>(
        "PlayerMeleeWeapons=", "PlayerMeleeWeaponData=",
        R"({"602":{"id":602,"level":2,"isNew":true},"600":{"id":600,"level":1,"isNew":false}})");
    RoundTrip<_PlayerBoosterData>("PlayerBoosters=", "PlayerBoosterData=", R"({"Speed":2,"Hp":1,"Critical":0})");
    RoundTrip<_PlayerSelectingBooster>("PlayerSelectingBooster=", "PlayerSelectingBooster=", "[4,0]");
    RoundTrip<_PlayerCampaignStageProgressData>("PlayerCampaignProgress=", "PlayerCampaignStageProgressData=",
                                                R"({"2.1":[true,false,false],"1.1":[true,true,true]})");
    RoundTrip<_PlayerCampaignRewardProgressData>(
        "PlayerCampaignRewardProgress=", "PlayerCampaignRewardProgressData=",
        R"({"Map_2_Lab":[false,false,false],"Map_1_Desert":[true,false,true]})");
    RoundTrip<_PlayerDailyQuestData>(
        "PlayerDailyQuestData=", "PlayerDailyQuestData=",
        R"([{"type":11,"progress":2,"isClaimed":false},{"type":1,"progress":9,"isClaimed":true}])");
    // The dictionary key is the type's name while the type field inside the entry is its number,
    // so both forms of the enum have to survive the trip.
    RoundTrip<_PlayerAchievementData>("PlayerAchievementData=", "PlayerAchievementData=",
                                      R"({"WIN_STAGE":{"type":22,"claimTimes":1,"progress":12,"isReady":true},)"
                                      R"("KILL_ENEMY":{"type":0,"claimTimes":0,"progress":3,"isReady":false}})");
    RoundTrip<_PlayerTutorialData>("PlayerTutorialData=", "PlayerTutorial=", R"({"Weapon":true,"WorldMap":false})");
}

TEST_F(PlayerCollectionStoreTest, AnUnreadableCollectionNeitherCrashesNorIsLost) {
    WriteResource(_PlayerGunData::kSlot.newPlayerPath, kNewPlayerGuns);
    const PlayerCollectionSlot& slot = _PlayerGunData::kSlot;
    // Exactly one of text and raw is set in each case. The raw case has to stay last, because the
    // check after the loop reads the copy aside that the final case left.
    struct Case {
        const char* name;
        const char* text;  // stored through the profile (passes its check)
        const char* raw;   // or written straight into the store (fails it)
    } cases[] = {
        {"not JSON", R"({"0": {"id": 0,)", nullptr},
        {"not a dictionary", "[1,2]", nullptr},
        {"a field of the wrong type", R"({"0":{"id":"zero"}})", nullptr},
        {"fails its check", nullptr, "0123456789abcdef0123456789abcdef.bm90IGEgY2lwaGVy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text)
            Store(slot, c.text);
        else
            SetRawEntry(slot, c.raw);
        // Flushes the planted value and reopens the store, so the entry read next is the stored
        // form that later runs are compared with.
        NewRun();
        const std::string original = RawEntry(slot);

        // The second pass starts from the entry the first one left. It must be reported as
        // unreadable again, which would fail if the first load had replaced it with new-player
        // data.
        for (int run = 0; run < 2; ++run) {
            engine::LogCapture cap;
            PlayerDataLoad info;
            GameData::playerGuns = _PlayerGunData::Load(&info);
            ASSERT_NE(GameData::playerGuns, nullptr);
            EXPECT_TRUE(info.isUnreadable);
            // The content is a new player's, but the flag stays false: a caller can tell a damaged
            // save from a first start.
            EXPECT_FALSE(info.isNewPlayer);
            EXPECT_EQ(jsonio::Dump(*GameData::playerGuns), kNewPlayerGuns) << "plays on as a new player";
            EXPECT_TRUE(cap.Contains("[LoadPlayerData] Unreadable player_gun_data"));
            EXPECT_EQ(cap.Count(engine::LogLevel::Exception), 0u);
            // A value replaced in memory would reach the store in this flush, so the entry is
            // compared only afterwards.
            NewRun();
            EXPECT_EQ(RawEntry(slot), original) << "a load never overwrites it";
            EXPECT_EQ(PlayerCollectionStore::ReadAside(slot), std::optional<std::string>(original));
        }

        // The player's next real change replaces it; the copy aside stays.
        GameData::playerGuns = _PlayerGunData::Load();
        // Raises gun 0 from level 1 to 2. The load after the next run finds that 2 and reads
        // normally, so the collection has recovered.
        GameData::playerGuns->IncreaseGunLevel(0);
        NewRun();
        EXPECT_NE(RawEntry(slot), original);
        EXPECT_EQ(PlayerCollectionStore::ReadAside(slot), std::optional<std::string>(original));
        PlayerDataLoad info;
        EXPECT_EQ(_PlayerGunData::Load(&info)->GetGunLevel(0), 2);
        EXPECT_FALSE(info.isUnreadable);
    }
    if (const auto* cipher = ProfileManager::dataEncryption()) {
        const auto aside = PlayerCollectionStore::ReadAside(slot);
        ASSERT_TRUE(aside);
        // The copy must fail to decrypt just as the entry did. Had it been enciphered again on its
        // way aside, Decrypt would succeed and return the raw entry.
        EXPECT_EQ(cipher->Decrypt(*aside), std::nullopt) << "the last case's entry, kept as it was";
    }
}

TEST_F(PlayerCollectionStoreTest, AnUnreadableStoredTextIsKeptAsTextToo) {
    Store(_PlayerTutorialData::kSlot, "{broken");
    // Gives the fallback an empty dictionary to load, so the result is an empty collection and not
    // a missing-file error.
    WriteResource(_PlayerTutorialData::kSlot.newPlayerPath, "{}");
    NewRun();
    auto tutorial = _PlayerTutorialData::Load();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->empty());
    const auto aside = PlayerCollectionStore::ReadAside(_PlayerTutorialData::kSlot);
    ASSERT_TRUE(aside);
    // The copy aside is the enciphered entry, so it takes a decryption to get the planted text
    // back.
    EXPECT_EQ(ProfileManager::dataEncryption()->Decrypt(*aside), std::optional<std::string>("{broken"));
}

TEST_F(PlayerCollectionStoreTest, AMissingOrMalformedNewPlayerFileGivesAnEmptyCollectionAndStoresNothing) {
    WriteResource("JSON/New Player Data/new_player_booster_data", "{not json");
    // The second pass shows that the first stored nothing: with a stored collection, isNewPlayer
    // would be false and the file errors would not be logged again.
    for (int i = 0; i < 2; ++i) {
        engine::LogCapture cap;
        PlayerDataLoad info;
        auto guns = _PlayerGunData::Load(&info);  // no file at all
        ASSERT_NE(guns, nullptr);
        EXPECT_TRUE(guns->empty());
        EXPECT_TRUE(info.isNewPlayer);
        EXPECT_TRUE(cap.Has(engine::LogLevel::Error,
                            "[LoadPlayerData] New-player file missing: JSON/New Player Data/new_player_gun_data"));
        auto boosters = _PlayerBoosterData::Load();
        ASSERT_NE(boosters, nullptr);
        EXPECT_TRUE(boosters->empty());
        EXPECT_TRUE(cap.Contains("[LoadPlayerData] New-player file unreadable"));
    }
    EXPECT_EQ(Held(_PlayerGunData::kSlot), std::optional<std::string>(""));
    EXPECT_EQ(Held(_PlayerBoosterData::kSlot), std::optional<std::string>(""));
}

TEST_F(PlayerCollectionStoreTest, TheOldCampaignProgressHasNoNewPlayerFile) {
    // Unlike the collections above, this one returns null when nothing is stored, so callers have
    // to check the pointer.
    EXPECT_EQ(_PlayerCampaignProgressData::Load(), nullptr) << "empty: nothing to convert";
    const std::string old =
        R"({"Normal":{"stageProgress":{"1.1":[true]}},"Hard":{"stageProgress":{"1.1":[],"1.2":[]}}})";
    Store(_PlayerCampaignProgressData::kSlot, old);
    auto loaded = _PlayerCampaignProgressData::Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(jsonio::Dump(*loaded), old);
    // Both Hard stages count although their lists are empty; the keys alone carry information.
    EXPECT_EQ(loaded->Find(Difficulty::Hard)->stageProgress.size(), 2u);

    Store(_PlayerCampaignProgressData::kSlot, "[oops");
    PlayerDataLoad info;
    // Null is also the answer for unreadable text, so only the info flag separates damage from
    // absence.
    EXPECT_EQ(_PlayerCampaignProgressData::Load(&info), nullptr);
    EXPECT_TRUE(info.isUnreadable);
    EXPECT_EQ(Held(_PlayerCampaignProgressData::kSlot), std::optional<std::string>("[oops"));
}

TEST_F(PlayerCollectionStoreTest, WithoutAProfileCollectionsLiveInMemory) {
    WriteResource(_PlayerGunData::kSlot.newPlayerPath, kNewPlayerGuns);
    // Drops the profile that SetUp created. Loading then has only the new-player file, and the
    // level change below stays in memory while its save logs an error.
    ProfileManager::ResetForTests();
    engine::LogCapture cap;
    auto guns = _PlayerGunData::Load();
    ASSERT_NE(guns, nullptr);
    EXPECT_EQ(jsonio::Dump(*guns), kNewPlayerGuns);
    guns->IncreaseGunLevel(0);
    EXPECT_EQ(guns->GetGunLevel(0), 2);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[SavePlayerData] No profile, not saved: player_gun_data"));
}

TEST_F(PlayerCollectionStoreTest, ANumberItsFieldCannotHoldIsUnreadableAndNamesTheField) {
    WriteResource(_PlayerResourcesData::kSlot.newPlayerPath, R"({"coin":5})");
    WriteResource(_PlayerGunData::kSlot.newPlayerPath, kNewPlayerGuns);
    // Each text has one number its field cannot hold. 2147483648 is one more than the largest
    // 32-bit int, 1e20 is far beyond it, -3 is refused for medal, and 2.5 and -0.5 have fractions.
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"coin":1e20})", "coin"},
        {R"({"coin":-1e20})", "coin"},
        {R"({"gem":2147483648})", "gem"},
        {R"({"gem":18446744073709551615})", "gem"},
        {R"({"medal":-3})", "medal"},
        {R"({"stamina":2.5})", "stamina"},
        {R"({"tournamentTicket":-0.5})", "tournamentTicket"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Store(_PlayerResourcesData::kSlot, c.text);
        NewRun();
        engine::LogCapture cap;
        PlayerDataLoad info;
        auto loaded = _PlayerResourcesData::Load(&info);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(info.isUnreadable);
        // The 5 comes from the file. Texts with a bad gem or medal hold no coin at all, so the
        // whole record is replaced, not just the faulty field.
        EXPECT_EQ(loaded->coin, 5) << "the new player's, not a changed value";
        EXPECT_TRUE(cap.Contains("Unreadable player_resources_data"));
        EXPECT_TRUE(cap.Contains(std::string("at ") + c.field + ":"));
        NewRun();
        EXPECT_EQ(Held(_PlayerResourcesData::kSlot), std::optional<std::string>(c.text)) << "left as it was";
    }

    // Inside a dictionary the path names the entry too.
    Store(_PlayerGunData::kSlot, R"({"0":{"id":0,"level":-2}})");
    NewRun();
    engine::LogCapture cap;
    PlayerDataLoad info;
    _PlayerGunData::Load(&info);
    EXPECT_TRUE(info.isUnreadable);
    // The path is the entry's key, then the field, joined by a dot.
    EXPECT_TRUE(cap.Contains("at 0.level:"));

    // What a field can hold still reads, whole floats included.
    Store(_PlayerResourcesData::kSlot, R"({"coin":2147483647,"gem":0,"stamina":3.0,"medal":0,"tournamentTicket":2})");
    NewRun();
    // The same info object still says unreadable from the gun load above, so Load has to reset the
    // flag itself.
    auto fine = _PlayerResourcesData::Load(&info);
    EXPECT_FALSE(info.isUnreadable);
    // This is the largest 32-bit int, one below the gem value refused above.
    EXPECT_EQ(fine->coin, 2147483647);
    EXPECT_EQ(fine->stamina, 3);
}

TEST_F(PlayerCollectionStoreTest, EveryDifferentUnreadableValueIsKeptAside) {
    WriteResource(_PlayerGunData::kSlot.newPlayerPath, kNewPlayerGuns);
    const PlayerCollectionSlot& slot = _PlayerGunData::kSlot;
    std::vector<std::string> raws;
    for (const char* text : {"{first", "{second", "{third"}) {
        Store(slot, text);
        NewRun();
        // Read after the flush, so each element is the enciphered entry, in the order the values
        // were stored.
        raws.push_back(RawEntry(slot));
        _PlayerGunData::Load();
        _PlayerGunData::Load();  // the same value again is not kept twice
        NewRun();
    }
    EXPECT_EQ(PlayerCollectionStore::ReadAsideAll(slot), raws);
    // ReadAside returns the newest copy, while ReadAsideAll lists them from the oldest on.
    EXPECT_EQ(PlayerCollectionStore::ReadAside(slot), std::optional<std::string>(raws.back()));
    EXPECT_EQ(ProfileManager::dataEncryption()->Decrypt(PlayerCollectionStore::ReadAsideAll(slot).front()),
              std::optional<std::string>("{first"));
}

TEST_F(PlayerCollectionStoreTest, ALargeCollectionReadsBackWholeInItsOrder) {
    _PlayerGunData guns;
    for (int i = 0; i < 50000; ++i) {
        // 7919 shares no factor with 50000, so each id from 0 to 49999 comes up exactly once, in
        // the order 0, 7919, 15838 and so on. The largest product is about 396 million and fits an
        // int.
        const int id = (i * 7919) % 50000;  // not in key order
        guns.Set(id, PlayerGunData{id, 1 + i % 5, i % 3, i % 2 == 0});
    }
    guns.Save();
    NewRun();
    PlayerDataLoad info;
    auto again = _PlayerGunData::Load(&info, false);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(info.isUnreadable);
    EXPECT_TRUE(*again == guns);
    // The dumps are compared as well because the text shows the order of the entries.
    EXPECT_EQ(jsonio::Dump(*again), jsonio::Dump(guns));
    // A repeated key keeps its first place and its last value.
    auto repeated = jsonio::Parse<Dictionary<int, int>>(R"({"1":1,"2":2,"1":3})");
    ASSERT_TRUE(repeated);
    EXPECT_EQ(jsonio::Dump(*repeated), R"({"1":3,"2":2})");
}
