/*
 * Checks that melee weapons are received through the weapon table, then raised, marked as seen and
 * saved as a whole collection.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerMeleeWeaponData.h"

namespace {
class PlayerMeleeWeaponDataTest : public PlayerDataFixture {
protected:
    void SetUp() override {
        PlayerDataFixture::SetUp();
        InstallWeaponTables();
        weapons.Set(600, {600, 1, false});
    }
    _PlayerMeleeWeaponData weapons;
};
}  // namespace

TEST_F(PlayerMeleeWeaponDataTest, ReceivingAddsNewWeaponsAndRejectsUnknownOnes) {
    engine::LogCapture cap;
    weapons.ReceiveNewMeleeWeapon(650);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[ReceiveNewMeleeWeapon] Key not found=650"));
    // The refused id must not cause a save, unlike a refused grenade.
    EXPECT_EQ(LinesStartingWith(cap, "PlayerMeleeWeaponData="), 0);

    weapons.ReceiveNewMeleeWeapon(602);
    EXPECT_EQ(*weapons.Find(602), (PlayerMeleeWeaponData{602, 1, true}));
    weapons.IncreaseMeleeWeaponLevel(602);
    weapons.SetNew(602, false);
    // Weapon 602 came in at level 1 and marked new; the two calls above make it level 2 and not
    // new. Weapon 600 is saved along unchanged.
    EXPECT_EQ(Held(_PlayerMeleeWeaponData::kSlot),
              std::optional<std::string>(
                  R"({"600":{"id":600,"level":1,"isNew":false},"602":{"id":602,"level":2,"isNew":false}})"));
    // A weapon that is not held reads as level 1.
    EXPECT_EQ(weapons.GetMeleeWeaponLevel(601), 1);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[GetMeleeWeaponLevel] Key not found=601"));
}
