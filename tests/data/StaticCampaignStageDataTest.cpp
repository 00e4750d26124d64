/*
 * Tests the campaign stage table: enemy levels, coin drops, first-time rewards, completion coins
 * and the JSON form. Several records may carry the same stage id, and the lookups treat them
 * differently: coin drops add up over all of them, first-time rewards come from the first,
 * completion coins from the last. An unknown stage gives zero or null, while a record that lacks
 * the difficulty also logs an error.
 */
#include "data/StaticCampaignStageData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Builds a record for all three difficulties. Normal carries a gem entry next to its coins and
// Crazy a second coin entry of 1, so a sum that counts gems or stops at the first coin entry gives
// a wrong total.
StaticCampaignStageData Stage(const std::string& id, int coinNormal, int coinHard, int coinCrazy) {
    StaticCampaignStageData s;
    s.stageNameId = id;
    s.coinCompleteStage = {10, 20, 30};
    s.rewards.Set(Difficulty::Normal, {RewardData(RewardType::Coin, coinNormal), RewardData(RewardType::Gem, 99)});
    s.rewards.Set(Difficulty::Hard, {RewardData(RewardType::Coin, coinHard)});
    s.rewards.Set(Difficulty::Crazy, {RewardData(RewardType::Coin, coinCrazy), RewardData(RewardType::Coin, 1)});
    s.firstTimeRewards.Set(Difficulty::Normal, {RewardData(RewardType::Coin, 100)});
    s.firstTimeRewards.Set(Difficulty::Hard, {RewardData(RewardType::Exp, 50)});
    s.firstTimeRewards.Set(Difficulty::Crazy, {RewardData(RewardType::GunLaser, 0)});
    return s;
}

}  // namespace

TEST(StaticCampaignStageData, EnemyLevelByDifficultyIsClamped) {
    Dictionary<std::string, int> levels;
    levels.Set("1.1", 1);
    levels.Set("2.4", 15);
    levels.Set("3.8", 20);
    levels.Set("3.1", 0);
    levels.Set("3.2", -4);
    struct Case {
        const char* id;
        Difficulty difficulty;
        int expected;
    };
    // Hard adds 2 and Crazy 7, and the sum is held between 1 and 20: 15 + 7 = 22 becomes 20. The
    // limit applies after the addition, as -4 + 7 = 3 shows; raising the base to 1 first would
    // give 8.
    const Case cases[] = {
        {"2.4", Difficulty::Normal, 15},
        {"2.4", Difficulty::Hard, 17},
        {"2.4", Difficulty::Crazy, 20},
        {"1.1", Difficulty::Normal, 1},
        {"1.1", Difficulty::Hard, 3},
        {"1.1", Difficulty::Crazy, 8},
        {"3.8", Difficulty::Hard, 20},
        {"3.1", Difficulty::Normal, 1},
        {"3.2", Difficulty::Crazy, 3},
        // No base level: 1 whatever the difficulty, not 1 + 7.
        {"9.9", Difficulty::Normal, 1},
        {"9.9", Difficulty::Crazy, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(_StaticCampaignStageData::GetLevelEnemy(c.id, c.difficulty, levels), c.expected)
            << c.id << " at " << static_cast<int>(c.difficulty);
}

TEST(StaticCampaignStageData, EnemyLevelWithUnknownDifficultyLogsAndUsesBase) {
    Dictionary<std::string, int> levels;
    levels.Set("1.5", 6);
    LogCapture log;
    // A number outside the three difficulties adds nothing, so the base level 6 comes back along
    // with the error.
    EXPECT_EQ(_StaticCampaignStageData::GetLevelEnemy("1.5", static_cast<Difficulty>(5), levels), 6);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetLevelEnemy] Invalid difficulty=5, stage=1.5"));
}

TEST(StaticCampaignStageData, CoinDropAddsCoinEntriesOfEveryRecordWithTheId) {
    _StaticCampaignStageData table{Stage("1.1", 30, 40, 50), Stage("1.2", 7, 7, 7), Stage("1.1", 5, 6, 7)};
    // Both records with this id count, 30 + 5 = 35, and stage 1.2 between them is passed over.
    EXPECT_EQ(table.GetCoinDrop("1.1", Difficulty::Normal), 35);  // gem entry not counted
    EXPECT_EQ(table.GetCoinDrop("1.1", Difficulty::Hard), 46);
    // Each of the two records has an extra coin entry: (50 + 1) + (7 + 1) = 59.
    EXPECT_EQ(table.GetCoinDrop("1.1", Difficulty::Crazy), 59);
    EXPECT_EQ(table.GetCoinDrop("4.1", Difficulty::Normal), 0);
}

TEST(StaticCampaignStageData, CoinDropSkipsARecordWithoutTheDifficulty) {
    auto broken = Stage("1.1", 30, 40, 50);
    broken.rewards.Remove(Difficulty::Hard);
    _StaticCampaignStageData table{broken, Stage("1.1", 5, 6, 7)};
    LogCapture log;
    // The first record is logged and skipped, and the second still gives its 6 coins.
    EXPECT_EQ(table.GetCoinDrop("1.1", Difficulty::Hard), 6);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetCoinDrop] No rewards for difficulty=Hard, stage=1.1"));
}

TEST(StaticCampaignStageData, FirstTimeRewardsAreTheFirstRecordsOwnList) {
    _StaticCampaignStageData table{Stage("1.1", 1, 1, 1), Stage("1.1", 2, 2, 2)};
    // Makes the second record differ, so that an answer taken from it would show as 555.
    table[1].firstTimeRewards[Difficulty::Normal] = {RewardData(RewardType::Coin, 555)};

    std::vector<RewardData>* list = table.GetFirstTimeRewards("1.1", Difficulty::Normal);
    ASSERT_NE(list, nullptr);
    // The pointer leads into the table itself, which is what lets the write below reach later
    // lookups.
    EXPECT_EQ(list, table[0].firstTimeRewards.Find(Difficulty::Normal));
    // Reward code rewrites the table's list; the change is seen by the next lookup.
    (*list)[0] = RewardData(RewardType::Gem, 200);
    EXPECT_EQ(table.GetFirstTimeRewards("1.1", Difficulty::Normal)->at(0), RewardData(RewardType::Gem, 200));

    LogCapture log;
    EXPECT_EQ(table.GetFirstTimeRewards("7.7", Difficulty::Normal), nullptr);
    // A stage without any record is not treated as a fault, so nothing is logged.
    EXPECT_EQ(log.Entries().size(), 0u);

    // Only the first record loses its Crazy rewards. The second still has them, but the lookup
    // does not go on to it and answers null.
    table[0].firstTimeRewards.Remove(Difficulty::Crazy);
    EXPECT_EQ(table.GetFirstTimeRewards("1.1", Difficulty::Crazy), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetFirstTimeRewards] No rewards for difficulty=Crazy, stage=1.1"));
}

TEST(StaticCampaignStageData, CoinCompleteStageComesFromTheLastRecord) {
    auto first = Stage("2.1", 0, 0, 0);
    auto last = Stage("2.1", 0, 0, 0);
    last.coinCompleteStage = {111, 222, 333};
    _StaticCampaignStageData table{first, last};
    // The list is indexed by difficulty, with Normal at 0, so Hard picks the middle value, 222.
    EXPECT_EQ(table.GetCoinCompleteStage("2.1", Difficulty::Hard), 222);
    EXPECT_EQ(table.GetCoinCompleteStage("2.2", Difficulty::Hard), 0);

    // With a single entry there is no value at index 2 for Crazy; the lookup answers 0 and logs it
    // instead of reading past the end.
    table[1].coinCompleteStage = {5};
    LogCapture log;
    EXPECT_EQ(table.GetCoinCompleteStage("2.1", Difficulty::Crazy), 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetCoinCompleteStage] No coins for difficulty=Crazy, stage=2.1"));
}

TEST(StaticCampaignStageData, JsonKeysDifficultiesByNameAndAcceptsNumbers) {
    // The two ways to key a difficulty stand side by side: "Normal" by name and "1", which is
    // Hard, by number.
    const char* text = R"([{"stageNameId":"1.3","map":1,"stamina":[5,6,8],"coinCompleteStage":[1,2,3],
        "firstTimeRewards":{"Normal":[{"type":107,"value":0}],"1":[{"type":0,"value":9}]},
        "rewards":{"Crazy":[{"type":0,"value":4}]}}])";
    std::string error;
    auto table = jsonio::Parse<_StaticCampaignStageData>(text, &error);
    // Prints the parser's message if the text is refused; the table is dereferenced from here on,
    // so the test must stop on failure.
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ(table->GetFirstTimeRewards("1.3", Difficulty::Normal)->at(0).type, RewardType::GunLaser);
    EXPECT_EQ(table->GetFirstTimeRewards("1.3", Difficulty::Hard)->at(0).value, 9);
    EXPECT_EQ(table->GetCoinDrop("1.3", Difficulty::Crazy), 4);

    const Json written = Json(*table);
    EXPECT_EQ(written[0]["firstTimeRewards"].begin().key(), "Normal");
    // The key read as "1" is written back as "Hard", still in second place.
    EXPECT_EQ(std::next(written[0]["firstTimeRewards"].begin()).key(), "Hard");
    // Difficulties become names because they are dictionary keys; map and reward type are plain
    // values and stay numbers.
    EXPECT_EQ(written[0]["map"], 1);
    EXPECT_EQ(written[0]["firstTimeRewards"]["Normal"][0]["type"], 107);
}
