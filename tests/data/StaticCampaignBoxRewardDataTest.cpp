/*
 * Looks up the rewards of a campaign box by map and box index. The first record of the map
 * decides; a missing map is a quiet null, a missing box in a record that exists is an error.
 */
#include "data/StaticCampaignBoxRewardData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

TEST(StaticCampaignBoxRewardData, RewardsOfTheMapsFirstRecord) {
    // Map 2 has two records, and the 999 amounts mark the second, which must not supply a result.
    auto table = jsonio::Parse<_StaticCampaignBoxRewardData>(R"([
        {"map":2,"rewards":{"0":[{"type":0,"value":10}],"2":[{"type":101,"value":1}]}},
        {"map":1,"rewards":{"0":[{"type":1,"value":5}]}},
        {"map":2,"rewards":{"0":[{"type":0,"value":999}],"1":[{"type":0,"value":999}]}}])");
    ASSERT_TRUE(table);
    LogCapture log;

    auto* box = table->GetRewards(MapType::Map_2_Lab, 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->at(0), RewardData(RewardType::Coin, 10));
    // The address matches the list inside the first record, so the caller gets the table's own
    // list and no copy.
    EXPECT_EQ(box, (*table)[0].rewards.Find(0));
    EXPECT_EQ(table->GetRewards(MapType::Map_2_Lab, 2)->at(0).type, RewardType::GunSpread);
    EXPECT_EQ(table->GetRewards(MapType::Map_1_Desert, 0)->at(0).value, 5);

    // No record of the map: none, silently.
    EXPECT_EQ(table->GetRewards(MapType::Map_3_Jungle, 0), nullptr);
    EXPECT_TRUE(log.Entries().empty());

    // The first record lacks box 1: a data fault, logged; the later record is not used.
    EXPECT_EQ(table->GetRewards(MapType::Map_2_Lab, 1), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetBoxRewards] Box index not found=1, map=Map_2_Lab"));
}
