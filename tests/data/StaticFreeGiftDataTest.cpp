/*
 * Checks the reward list chosen for a claim number that counts from one. Numbers outside the table
 * are clamped to its nearest end and logged as an Error, and an empty table gives null.
 */
#include "data/StaticFreeGiftData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

TEST(StaticFreeGiftData, ClaimNumbersCountFromOne) {
    _StaticFreeGiftData table;
    // List i holds 100 * i coins, so the amount tells which list came back: claim 40 gives 500,
    // the fifth list.
    for (int i = 1; i <= 5; ++i) table.push_back({RewardData(RewardType::Coin, 100 * i)});

    struct Case {
        int times;
        int coins;
        bool logged;
    };
    const Case cases[] = {{1, 100, false}, {3, 300, false}, {5, 500, false}, {6, 500, true},
                          {40, 500, true}, {0, 100, true},  {-2, 100, true}};
    for (const auto& c : cases) {
        LogCapture log;
        const auto* list = table.GetRewards(c.times);
        ASSERT_NE(list, nullptr) << c.times;
        EXPECT_EQ(list->at(0).value, c.coins) << c.times;
        EXPECT_EQ(log.Has(LogLevel::Error, "Invalid times get free gift=" + std::to_string(c.times)), c.logged)
            << c.times;
    }
    EXPECT_EQ(table.GetRewards(2), &table[1]);  // the table's own list

    LogCapture log;
    EXPECT_EQ(_StaticFreeGiftData{}.GetRewards(1), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Invalid times get free gift=1"));
}
