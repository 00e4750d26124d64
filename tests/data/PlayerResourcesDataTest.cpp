/*
 * Checks the player's currencies, where each operation changes one field, saves the whole object
 * and, except for tickets, posts an event. One table drives the operations through member
 * pointers, and a second test feeds the same operations amounts that must be ignored. Amounts stay
 * between 0 and INT_MAX: spending stops at the bottom and receiving at the top. The daily ticket
 * refill goes its own way and saves even when nothing changes.
 */
#include <climits>
#include <functional>

#include "PlayerDataFixture.h"
#include "data/PlayerResourcesData.h"

namespace {
class PlayerResourcesDataTest : public PlayerDataFixture {
protected:
    // The object under test belongs to the fixture and is not the one in GameData, so the
    // operations must save the object they are called on.
    _PlayerResourcesData resources;
    void SetUp() override {
        PlayerDataFixture::SetUp();
        Fill();
    }
    // Also called before each case of the table, so those cases do not depend on their order.
    void Fill() {
        resources.coin = 50;
        resources.gem = 20;
        resources.stamina = 3;
        resources.medal = 7;
        resources.tournamentTicket = 1;
    }
};
}  // namespace

TEST_F(PlayerResourcesDataTest, EachOperationChangesItsFieldSavesAndPostsTheAmountAsked) {
    using Op = void (_PlayerResourcesData::*)(int);
    // Pairs an operation with the field it should change, both as member pointers, so that one
    // loop can call and read them on the same object.
    struct Case {
        const char* name;
        Op op;
        int value;
        int _PlayerResourcesData::*field;
        // Worked from the amounts in Fill: 50 + 100 = 150 coins, or 20 - 30 gems held at 0. For
        // the huge reward, 50 + INT_MAX would overflow an int, which is undefined behaviour, so
        // the sum has to stop at INT_MAX.
        int expected;
        EventID event;  // None: posts nothing
    } cases[] = {
        {"receive coin", &_PlayerResourcesData::ReceiveCoin, 100, &_PlayerResourcesData::coin, 150,
         EventID::ReceiveCoin},
        {"consume coin", &_PlayerResourcesData::ConsumeCoin, 30, &_PlayerResourcesData::coin, 20, EventID::ConsumeCoin},
        {"consume more gems than held", &_PlayerResourcesData::ConsumeGem, 30, &_PlayerResourcesData::gem, 0,
         EventID::ConsumeGem},
        {"receive gem", &_PlayerResourcesData::ReceiveGem, 5, &_PlayerResourcesData::gem, 25, EventID::ReceiveGem},
        {"receive stamina", &_PlayerResourcesData::ReceiveStamina, 2, &_PlayerResourcesData::stamina, 5,
         EventID::ReceiveStamina},
        {"consume stamina", &_PlayerResourcesData::ConsumeStamina, 9, &_PlayerResourcesData::stamina, 0,
         EventID::ConsumeStamina},
        {"receive medal", &_PlayerResourcesData::ReceiveMedal, 1, &_PlayerResourcesData::medal, 8,
         EventID::ReceiveMedal},
        {"consume medal", &_PlayerResourcesData::ConsumeMedal, 7, &_PlayerResourcesData::medal, 0,
         EventID::ConsumeMedal},
        {"receive ticket", &_PlayerResourcesData::ReceiveTournamentTicket, 2, &_PlayerResourcesData::tournamentTicket,
         3, EventID::None},
        {"consume tickets", &_PlayerResourcesData::ConsumeTournamentTicket, 4, &_PlayerResourcesData::tournamentTicket,
         0, EventID::None},
        {"huge coin reward saturates", &_PlayerResourcesData::ReceiveCoin, INT_MAX, &_PlayerResourcesData::coin,
         INT_MAX, EventID::ReceiveCoin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill();
        engine::LogCapture cap;
        // Cleared for each case because the fixture's list keeps growing, and the checks below
        // expect at most one event.
        events.clear();
        (resources.*c.op)(c.value);
        EXPECT_EQ(resources.*c.field, c.expected);
        EXPECT_EQ(LinesStartingWith(cap, "PlayerResourcesData="), 1);
        EXPECT_EQ(Held(_PlayerResourcesData::kSlot), jsonio::Dump(resources)) << "saved whole";
        if (c.event == EventID::None) {
            EXPECT_TRUE(events.empty());
        } else {
            ASSERT_EQ(events.size(), 1u);
            // The event carries the amount asked and not the change made: spending 30 gems with 20
            // held posts 30.
            EXPECT_EQ(events[0], std::make_pair(c.event, c.value));
        }
    }
}

TEST_F(PlayerResourcesDataTest, ZeroAndNegativeAmountsDoNothingAtAll) {
    using Op = void (_PlayerResourcesData::*)(int);
    const Op ops[] = {&_PlayerResourcesData::ReceiveCoin,
                      &_PlayerResourcesData::ConsumeCoin,
                      &_PlayerResourcesData::ReceiveGem,
                      &_PlayerResourcesData::ConsumeGem,
                      &_PlayerResourcesData::ReceiveStamina,
                      &_PlayerResourcesData::ConsumeStamina,
                      &_PlayerResourcesData::ReceiveMedal,
                      &_PlayerResourcesData::ConsumeMedal,
                      &_PlayerResourcesData::ReceiveTournamentTicket,
                      &_PlayerResourcesData::ConsumeTournamentTicket};
    // The whole object is compared, so an operation that touched a field other than its own would
    // show as well.
    const std::string before = jsonio::Dump(resources);
    engine::LogCapture cap;
    // INT_MIN is included because it has no positive counterpart in an int: code that negated the
    // amount before testing it would overflow.
    for (Op op : ops)
        for (int value : {0, -5, INT_MIN}) (resources.*op)(value);
    EXPECT_EQ(jsonio::Dump(resources), before);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(LinesStartingWith(cap, "PlayerResourcesData="), 0);
    EXPECT_EQ(Held(_PlayerResourcesData::kSlot), std::optional<std::string>("")) << "nothing written";
}

TEST_F(PlayerResourcesDataTest, NewDayTopsTicketsUpToTwoAndAlwaysSaves) {
    // The result is the larger of the held count and 2, so 0 and 1 become 2 while 5 stays. Tickets
    // saved up are not taken away.
    for (auto [held, expected] : {std::pair{1, 2}, std::pair{5, 5}, std::pair{0, 2}}) {
        resources.tournamentTicket = held;
        engine::LogCapture cap;
        resources.ResetTicketNewday();
        EXPECT_EQ(resources.tournamentTicket, expected);
        // Holds for the player with five tickets too, whose count did not change.
        EXPECT_EQ(LinesStartingWith(cap, "PlayerResourcesData="), 1);
    }
    EXPECT_TRUE(events.empty());
}
