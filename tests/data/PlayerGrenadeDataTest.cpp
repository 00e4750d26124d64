/*
 * Checks the grenade stock: receiving adds to an entry or creates one from the weapon table,
 * consuming stops at zero, and removing drops the entry. Receive and Consume save even when they
 * refuse the id, while plain reads and a failed removal do not.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerGrenadeData.h"

namespace {
class PlayerGrenadeDataTest : public PlayerDataFixture {
protected:
    // The starting entry is two pieces of grenade 500 at level 1.
    void SetUp() override {
        PlayerDataFixture::SetUp();
        InstallWeaponTables();
        grenades.Set(500, {500, 1, 2});
    }
    _PlayerGrenadeData grenades;
};
}  // namespace

// The cases share one stock and depend on their order: 2 - 3 is held at 0, and the next case adds
// 4 to that 0.
TEST_F(PlayerGrenadeDataTest, StocksRiseAndFallAndEveryCallSaves) {
    struct Case {
        const char* name;
        bool receive;
        int id, quantity;
        int expected;       // stock afterwards; -1: no entry
        const char* error;  // logged, or nullptr
    } cases[] = {
        {"consume more than held", false, 500, 3, 0, nullptr},
        {"receive owned", true, 500, 4, 4, nullptr},
        {"receive a table grenade", true, 501, 2, 2, nullptr},
        {"receive an unknown id", true, 777, 2, -1, "[ReceiveGrenade] Invalid id=777"},
        {"consume unowned", false, 502, 1, -1, "[ConsumeGrenade] Key not found=502"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the error and save counts below belong to a single call.
        engine::LogCapture cap;
        if (c.receive)
            grenades.Receive(c.id, c.quantity);
        else
            grenades.Consume(c.id, c.quantity);
        // Find is dereferenced only where an entry is expected; absence is asked through
        // ContainsKey.
        if (c.expected < 0)
            EXPECT_FALSE(grenades.ContainsKey(c.id));
        else
            EXPECT_EQ(grenades.Find(c.id)->quantity, c.expected);
        if (c.error)
            EXPECT_TRUE(cap.Has(engine::LogLevel::Error, c.error));
        else
            EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(LinesStartingWith(cap, "PlayerGrenadeData="), 1) << "saves in every case";
    }
    // Grenade 501 came in through Receive, so it is marked new and starts at level 1.
    EXPECT_TRUE(grenades.Find(501)->isNew);
    EXPECT_EQ(grenades.Find(501)->level, 1);
}

TEST_F(PlayerGrenadeDataTest, RemovingAndReadingMissingGrenades) {
    engine::LogCapture cap;
    EXPECT_EQ(grenades.GetQuantityHave(501), 0);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[GetQuantityHave] Dont have grenade id=501"));
    // A grenade that is not held has quantity 0 but level 1.
    EXPECT_EQ(grenades.GetGrenadeLevel(501), 1);
    grenades.RemoveGrenade(501);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[RemoveGrenade] Invalid id=501"));
    EXPECT_EQ(LinesStartingWith(cap, "PlayerGrenadeData="), 0);

    grenades.RemoveGrenade(500);
    EXPECT_TRUE(grenades.empty());
    // Removing the last grenade saves an empty object, so the old stock does not come back on the
    // next load.
    EXPECT_EQ(Held(_PlayerGrenadeData::kSlot), std::optional<std::string>("{}"));
}
