/*
 * Checks the gun collection from first receipt to upgrade. ReceiveNewGun is the branching part: an
 * unowned gun from the table is added, an owned one turns into gems if it has a gem value or else
 * rises in level, and an unknown id is refused. The refund goes to the player's resources in
 * GameData, so those must exist beside the guns. Changes to an owned gun save the whole
 * collection, and calls for a missing gun leave it alone.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerGunData.h"
#include "data/SO_GunStats.h"

namespace {
class PlayerGunDataTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        InstallWeaponTables();
        GameData::playerResources = std::make_unique<_PlayerResourcesData>();
        GameData::playerGuns = std::make_unique<_PlayerGunData>();
        // The fields are id, level, ammunition and the new mark. Gun 0 is there from the start and
        // shows up in later counts and saved text.
        guns().Set(0, {0, 1, 0, false});
    }
    _PlayerGunData& guns() { return *GameData::playerGuns; }
};
}  // namespace

TEST_F(PlayerGunDataTest, ANewGunComesAtLevelOneMarkedNewWithItsAmmunition) {
    const auto laserStats = SO_GunStats::Load("Scriptable Object/Gun/Laser/gun_laser_lv1");
    ASSERT_NE(laserStats, nullptr);
    // With a stats value of 0 the comparison for gun 103 could not tell loaded ammunition from a
    // field left at its default.
    ASSERT_GT(laserStats->Ammo(), 0);

    guns().ReceiveNewGun(103);
    guns().ReceiveNewGun(1);
    EXPECT_EQ(*guns().Find(103), (PlayerGunData{103, 1, laserStats->Ammo(), true}));
    EXPECT_EQ(*guns().Find(1), (PlayerGunData{1, 1, 0, true})) << "normal guns carry no ammunition";
    EXPECT_EQ(Held(_PlayerGunData::kSlot), jsonio::Dump(guns()));
    // A first receipt pays no refund, so no gem event is posted.
    EXPECT_TRUE(events.empty());
}

TEST_F(PlayerGunDataTest, AGunReceivedAgainPaysItsGemValueOrRisesTwoLevelsWithinItsTop) {
    guns().Set(103, {103, 2, 40, false});
    // Added before the gun is received, so that the purchase sound asked for by the refund can be
    // seen in the log.
    AddSoundManager();
    engine::LogCapture cap;
    guns().ReceiveNewGun(103);
    EXPECT_EQ(*guns().Find(103), (PlayerGunData{103, 2, 40, false})) << "the gun stays as it was";
    // The player had no gems, so the 200 here are the refund alone.
    EXPECT_EQ(GameData::playerResources->gem, 200);
    EXPECT_EQ(events, (std::vector<std::pair<EventID, int>>{{EventID::ReceiveGem, 200}}));
    EXPECT_TRUE(SfxAsked(cap, "sfx_purchase_success"));
    EXPECT_TRUE(cap.Has(engine::LogLevel::Info, "[ReceiveNewGun] Player guns key exist id=103, refund=200"));

    // Gun 1 has no gem value: two levels, never past the top (5).
    struct Case {
        // The result is the level plus two, cut at 5, so 4 gives 5 and not 6. A gun already above
        // the top keeps its level: 7 must not be pulled down to 5.
        int level, expected;
    } cases[] = {{1, 3}, {4, 5}, {5, 5}, {7, 7}};
    for (const auto& c : cases) {
        guns().Set(1, {1, c.level, 0, false});
        engine::LogCapture cap2;
        guns().ReceiveNewGun(1);
        EXPECT_EQ(guns().Find(1)->level, c.expected) << "from level " << c.level;
        EXPECT_TRUE(cap2.Has(engine::LogLevel::Error, "[ReceiveNewGun] ID not in JSON=1, increase gun level"));
        // One save in each case, even where the level did not move.
        EXPECT_EQ(LinesStartingWith(cap2, "PlayerGunData="), 1);
    }
}

TEST_F(PlayerGunDataTest, UnknownAndMissingGunsAreLoggedAndAnsweredNeutrally) {
    engine::LogCapture cap;
    guns().ReceiveNewGun(999);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[ReceiveNewGun] Key not found=999"));
    EXPECT_FALSE(guns().ContainsKey(999));

    EXPECT_EQ(guns().GetGunLevel(7), 1);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[GetGunLevel] Key not found=7"));
    EXPECT_EQ(guns().GetGunAmmo(7), 0);
    // The three setters must not create an entry for gun 7 as a side effect of looking it up.
    guns().SetGunAmmo(7, 10);
    guns().IncreaseGunLevel(7);
    guns().SetNew(7, true);
    EXPECT_FALSE(guns().ContainsKey(7));
    EXPECT_EQ(LinesStartingWith(cap, "PlayerGunData="), 0) << "nothing saved";
    EXPECT_EQ(Held(_PlayerGunData::kSlot), std::optional<std::string>(""));
}

// Guns 0 and 1 are the two normal ones and 103 the special one. Gun 55 is held but absent from the
// table, so it is logged and falls into neither count.
TEST_F(PlayerGunDataTest, CountsByKindSkipGunsTheTableDoesNotKnow) {
    guns().Set(1, {1, 1, 0, false});
    guns().Set(103, {103, 1, 5, false});
    guns().Set(55, {55, 1, 0, false});
    engine::LogCapture cap;
    EXPECT_EQ(guns().GetNumberOfNormalGun(), 2);
    EXPECT_EQ(guns().GetNumberOfSpecialGun(), 1);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[GetStaticGunData] NULL: 55"));
}

TEST_F(PlayerGunDataTest, ChangesOfAnOwnedGunSaveTheWholeCollection) {
    guns().Set(103, {103, 1, 5, true});
    guns().SetGunAmmo(103, 77);
    guns().IncreaseGunLevel(103);
    guns().SetNew(103, false);
    EXPECT_EQ(guns().GetGunAmmo(103), 77);
    EXPECT_EQ(guns().GetGunLevel(103), 2);
    EXPECT_EQ(Held(_PlayerGunData::kSlot),
              std::optional<std::string>(R"({"0":{"id":0,"level":1,"ammo":0,"isNew":false},)"
                                         R"("103":{"id":103,"level":2,"ammo":77,"isNew":false}})"));
}
