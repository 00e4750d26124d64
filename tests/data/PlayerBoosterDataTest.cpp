/*
 * Exercises adding, spending and reading boosters, mainly for kinds the player does not hold. The
 * log is checked next to the quantities because a missing kind is reported there as an error while
 * the call still completes.
 */
#include "PlayerDataFixture.h"
#include "data/PlayerBoosterData.h"

namespace {
class PlayerBoosterDataTest : public PlayerDataFixture {
protected:
    _PlayerBoosterData boosters;
};
}  // namespace

TEST_F(PlayerBoosterDataTest, AMissingKindIsLoggedThenAddedAndConsumeFloorsAtZero) {
    boosters.Set(BoosterType::Hp, 1);
    engine::LogCapture cap;
    boosters.Receive(BoosterType::Speed, 2);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[ReceiveBooster] Key not found=Speed"));
    EXPECT_EQ(boosters.GetQuantityHave(BoosterType::Speed), 2);
    boosters.Consume(BoosterType::Hp, 5);
    EXPECT_EQ(boosters.GetQuantityHave(BoosterType::Hp), 0);
    boosters.Consume(BoosterType::Critical, 1);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[ConsumeBooster] Key not found=Critical"));
    // Receive creates a missing entry, but Consume must not: a zero entry for Critical would also
    // show up in the saved text below.
    EXPECT_FALSE(boosters.ContainsKey(BoosterType::Critical));
    EXPECT_EQ(boosters.GetQuantityHave(BoosterType::Damage), 0);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "[BoosterGetQuantityHave] Key not found=Damage"));
    // Three saves match the one Receive and the two Consume calls made under this capture.
    EXPECT_EQ(LinesStartingWith(cap, "PlayerBoosterData="), 3);
    EXPECT_EQ(Held(_PlayerBoosterData::kSlot), std::optional<std::string>(R"({"Hp":0,"Speed":2})"));
}
