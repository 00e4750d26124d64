/*
 * Pays reward lists through RewardUtils::Receive and checks every place where the effect shows:
 * the returned list, the player collections, the events, the popups and the log. The collections
 * and static tables hang on GameData's static pointers, so the fixture builds new ones before each
 * test. An ordinary reward comes back as given, while a gun already owned may be exchanged for
 * gems. Saves are counted by the log lines that begin with a collection's name.
 */
#include "PlayerDataFixture.h"
#include "data/RewardUtils.h"

namespace {
// Starts the player with gun 0, two grenades of id 500, melee weapon 600 and one Hp booster. A
// test can therefore reach both paths, adding to something held and creating a new entry.
class RewardUtilsTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        // The base part comes first; the tables and collections below are then set on top of it.
        PlayerDataFixture::SetUp();
        InstallWeaponTables();
        auto ranks = std::make_unique<_StaticRankData>();
        ranks->push_back({1, 0, {}, {}});
        // With this row the 150 experience of the rank test lifts the player to level 2 and pays 3
        // medals.
        ranks->push_back({2, 100, {{RewardType::Medal, 3}}, {}});
        GameData::staticRankData = std::move(ranks);
        GameData::rankNames = std::make_unique<Dictionary<int, std::string>>();
        GameData::rankNames->Set(2, "Private");
        GameData::playerProfile = std::make_unique<_PlayerProfile>();
        GameData::playerResources = std::make_unique<_PlayerResourcesData>();
        GameData::playerGuns = std::make_unique<_PlayerGunData>();
        GameData::playerGuns->Set(0, {0, 1, 0, false});
        GameData::playerGrenades = std::make_unique<_PlayerGrenadeData>();
        GameData::playerGrenades->Set(500, {500, 1, 2});
        GameData::playerMeleeWeapons = std::make_unique<_PlayerMeleeWeaponData>();
        GameData::playerMeleeWeapons->Set(600, {600, 1, false});
        GameData::playerBoosters = std::make_unique<_PlayerBoosterData>();
        // Hp is the one kind present, so a Speed reward has to create its entry.
        GameData::playerBoosters->Set(BoosterType::Hp, 1);
    }
    // Refers to the live object that SetUp creates, so values read through it after Receive are
    // the current ones.
    _PlayerResourcesData& resources() { return *GameData::playerResources; }
};
}  // namespace

TEST_F(RewardUtilsTest, CurrenciesArePaidInListOrderEachSavingAndPosting) {
    engine::LogCapture cap;
    const std::vector<RewardData> rewards = {{RewardType::Coin, 100}, {RewardType::Gem, 5}};
    const auto paid = RewardUtils::Receive(rewards);
    // Nothing was exchanged, so the returned list equals the given one.
    EXPECT_EQ(paid, rewards);
    EXPECT_EQ(resources().coin, 100);
    EXPECT_EQ(resources().gem, 5);
    // Two lines for two currencies: each is saved as it is paid, not once at the end of the list.
    EXPECT_EQ(LinesStartingWith(cap, "PlayerResourcesData="), 2);
    EXPECT_EQ(events, (std::vector<std::pair<EventID, int>>{{EventID::ReceiveCoin, 100}, {EventID::ReceiveGem, 5}}));
}

TEST_F(RewardUtilsTest, EveryKindReachesItsCollection) {
    // The melee weapon and the gun carry amount 0 and are still granted. For stamina or coins a
    // zero amount grants nothing, as a later test shows.
    RewardUtils::Receive({{RewardType::Stamina, 4},
                          {RewardType::Medal, 2},
                          {RewardType::TournamentTicket, 1},
                          {RewardType::BoosterHp, 2},
                          {RewardType::BoosterSpeed, 3},
                          {RewardType::GrenadeF1, 5},
                          {RewardType::GrenadeTet, 1},
                          {RewardType::MeleeWeaponGuitar, 0},
                          {RewardType::GunM4, 0}});
    EXPECT_EQ(resources().stamina, 4);
    EXPECT_EQ(resources().medal, 2);
    EXPECT_EQ(resources().tournamentTicket, 1);
    // One held at the start plus 2 from the list makes 3; the grenades go from 2 to 7 in the same
    // way.
    EXPECT_EQ(GameData::playerBoosters->GetQuantityHave(BoosterType::Hp), 3);
    EXPECT_EQ(GameData::playerBoosters->GetQuantityHave(BoosterType::Speed), 3) << "a missing kind is added";
    EXPECT_EQ(GameData::playerGrenades->GetQuantityHave(500), 7);
    // The expected entry for a grenade not held before: quantity 1 from the reward, and marked as
    // new. The flag is set separately because this constructor call does not take it.
    PlayerGrenadeData tet(501, 1, 1);
    tet.isNew = true;
    EXPECT_EQ(*GameData::playerGrenades->Find(501), tet);
    EXPECT_EQ(*GameData::playerMeleeWeapons->Find(602), (PlayerMeleeWeaponData{602, 1, true}));
    EXPECT_EQ(*GameData::playerGuns->Find(1), (PlayerGunData{1, 1, 0, true}));
}

TEST_F(RewardUtilsTest, AnOwnedGunPaysItsGemsWithoutChangingTheGivenList) {
    // The list is a static table's own (first-clear rewards, a box, a rank):
    // it must read the same for the rest of the run.
    GameData::staticRankData->at(1).rewards = {{RewardType::GunLaser, 0}};
    // A reference, not a copy: if Receive wrote to the table's row, the comparisons below would
    // see it.
    const std::vector<RewardData>& tableList = GameData::staticRankData->at(1).rewards;

    const auto first = RewardUtils::Receive(tableList);
    EXPECT_EQ(first, tableList) << "not owned yet: the gun itself is given";
    EXPECT_EQ(GameData::playerGuns->GetGunLevel(103), 1);
    EXPECT_EQ(resources().gem, 0);

    // With a sound manager in place, the missing purchase sound can't be put down to there being
    // no manager.
    AddSoundManager();
    engine::LogCapture cap;
    // The same row now meets a gun that is owned. Its own amount is 0, so the 200 gems come from
    // the gun's value and not from the row.
    const auto second = RewardUtils::Receive(tableList);
    EXPECT_EQ(second, (std::vector<RewardData>{{RewardType::Gem, 200}})) << "the popup shows what was paid";
    EXPECT_EQ(tableList, (std::vector<RewardData>{{RewardType::GunLaser, 0}}));
    EXPECT_EQ(resources().gem, 200);
    // The whole event list is compared, so the first call, which gave the gun itself, has left no
    // event in it.
    EXPECT_EQ(events, (std::vector<std::pair<EventID, int>>{{EventID::ReceiveGem, 200}}));
    EXPECT_FALSE(SfxAsked(cap, "sfx_purchase_success")) << "the purchase sound belongs to buying, not to rewards";

    RewardUtils::Receive(tableList);  // the doubled reward after a video
    // The table's row still names the gun, so it is exchanged again: 200 + 200 = 400.
    EXPECT_EQ(resources().gem, 400);
}

TEST_F(RewardUtilsTest, AnOwnedGunWithoutGemValueRisesTwoLevels) {
    // Gun 1 is owned at level 2. Having no gem value, it gains two levels instead, 2 + 2 = 4, and
    // the returned list still shows the gun.
    GameData::playerGuns->Set(1, {1, 2, 0, false});
    engine::LogCapture cap;
    const auto paid = RewardUtils::Receive({{RewardType::GunM4, 0}});
    EXPECT_EQ(paid, (std::vector<RewardData>{{RewardType::GunM4, 0}}));
    EXPECT_EQ(GameData::playerGuns->GetGunLevel(1), 4);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[RewardUtils] No gem value for owned gun id=1"));
}

TEST_F(RewardUtilsTest, AnOwnedMeleeWeaponRisesTwoLevelsCappedAtItsTop) {
    struct Case {
        int level, expected;
    } cases[] = {{1, 3}, {8, 10}, {10, 10}};
    for (const auto& c : cases) {
        // Sets the entry anew, so each case starts from its own level and not from the result of
        // the case before.
        GameData::playerMeleeWeapons->Set(601, {601, c.level, false});
        engine::LogCapture cap;
        RewardUtils::Receive({{RewardType::MeleeWeaponPan, 1}});
        EXPECT_EQ(GameData::playerMeleeWeapons->GetMeleeWeaponLevel(601), c.expected) << "from " << c.level;
        EXPECT_TRUE(cap.Has(engine::LogLevel::Info,
                            "[ReceiveNewMeleeWeapon] Player melee weapons key exist id=601, increase level"));
        // One save for each grant, even when the level was already at the top and did not change.
        // The capture is new in each case, so the count does not add up over the loop.
        EXPECT_EQ(LinesStartingWith(cap, "PlayerMeleeWeaponData="), 1);
    }
}

TEST_F(RewardUtilsTest, ZeroAmountsAndUnknownTypesGrantNothing) {
    engine::LogCapture cap;
    // The unknown type carries 50, so it is refused for its type and not for a zero amount.
    RewardUtils::Receive({{RewardType::Stamina, 0}, {RewardType::Coin, 0}, {static_cast<RewardType>(999), 50}});
    // Comparing the dumped text with that of a default object covers every field that is written,
    // not just stamina and coins.
    EXPECT_EQ(jsonio::Dump(resources()), jsonio::Dump(_PlayerResourcesData{}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(LinesStartingWith(cap, "PlayerResourcesData="), 0);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[RewardUtils] Unknown reward type=999"));
}

TEST_F(RewardUtilsTest, ExperienceRaisesTheRankInTheMiddleOfTheList) {
    RewardUtils::Receive({{RewardType::Coin, 10}, {RewardType::Exp, 150}, {RewardType::Gem, 1}});
    EXPECT_EQ(GameData::playerProfile->level, 2);
    EXPECT_EQ(resources().medal, 3) << "the rank's reward";
    // The rank's reward is paid inside the experience step: LevelUp and the 3 medals are posted
    // before ReceiveExp, and the gem, next in the list, comes after all of them.
    const std::vector<std::pair<EventID, int>> expected = {{EventID::ReceiveCoin, 10},
                                                           {EventID::LevelUp, 150},
                                                           {EventID::ReceiveMedal, 3},
                                                           {EventID::ReceiveExp, 150},
                                                           {EventID::ReceiveGem, 1}};
    EXPECT_EQ(events, expected);
    // One rank gained, one popup.
    ASSERT_EQ(popups.size(), 1u);
}

TEST_F(RewardUtilsTest, ACollectionNotLoadedIsLoggedAndTheRestStillPaid) {
    GameData::playerBoosters.reset();
    engine::LogCapture cap;
    // The coins stand after the reward that can't be granted, so their arrival shows that the loop
    // went on.
    RewardUtils::Receive({{RewardType::BoosterDamage, 1}, {RewardType::Coin, 5}});
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[RewardUtils] Collection not loaded, not granted: BoosterDamage"));
    EXPECT_EQ(resources().coin, 5);
}
