/*
 * Checks the countdown to the next free gift: its text, its arithmetic and its storage. The caller
 * passes the clock reading in, so the tests move time by choosing numbers instead of waiting. The
 * running wait is shared state, begun once and then reduced by each settling call.
 */
#include "data/FreeGiftWait.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/PlayerDataFixture.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

class FreeGiftWaitTest : public PlayerDataFixture {};

TEST_F(FreeGiftWaitTest, TheTextReadsWholeHoursFromADayDownToOneSecond) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours do not wrap at a day: 90061 is 25 * 3600 + 60 + 1 and reads 25:01:01.
    for (const Case c : {Case{86400, "24:00:00"},
                         {86399, "23:59:59"},
                         {90061, "25:01:01"},
                         {3600, "01:00:00"},
                         {1, "00:00:01"},
                         {0, "00:00:00"},
                         {-5, "00:00:00"}}) {
        EXPECT_EQ(FreeGiftWait::Text(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(FreeGiftWaitTest, EverySecondIsTakenOffOnceWhoeverCountsIt) {
    FreeGiftWait::Begin(100, 10.0);
    EXPECT_EQ(FreeGiftWait::Settle(10.9), 100) << "no whole second yet";
    EXPECT_EQ(FreeGiftWait::Settle(11.0), 99);
    EXPECT_EQ(FreeGiftWait::Settle(11.0), 99) << "asked again at the same moment";
    // A late tick takes off the whole time that passed, and keeps the fraction.
    EXPECT_EQ(FreeGiftWait::Settle(40.5), 70);
    // From 11.0 to 40.5 only 29 whole seconds came off, 99 to 70, and the half second was carried
    // over. It is completed here at 41.0.
    EXPECT_EQ(FreeGiftWait::Settle(41.0), 69);
    EXPECT_TRUE(FreeGiftWait::IsWaiting());
    EXPECT_EQ(FreeGiftWait::Settle(200.0), -90);
    EXPECT_FALSE(FreeGiftWait::IsWaiting()) << "below 0 counts as no wait";
}

TEST_F(FreeGiftWaitTest, TheStoredWaitIsEncipheredAndAPlainOneIsTakenOver) {
    engine::PlayerPrefs::SetInt(FreeGiftWait::kKey, 4321);
    EXPECT_EQ(FreeGiftWait::Load(), 4321);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(FreeGiftWait::kKey)) << "the plain value is removed";
    FreeGiftWait::Save(777);
    EXPECT_EQ(FreeGiftWait::Load(), 777);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(FreeGiftWait::kKey));
}

}  // namespace
