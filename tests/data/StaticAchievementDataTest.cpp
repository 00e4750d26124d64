/*
 * Exercises the achievement table: lookups by type and milestone, and the sort that prepares the
 * table for display by state. SortByState takes the player's progress for each type, sets isReady
 * and isCompleted on every record and then reorders the table itself. Lookups return pointers into
 * that same table and stop at the first record of the type, so an address taken before a sort may
 * stand for a different record afterwards.
 */
#include "data/StaticAchievementData.h"

#include <gtest/gtest.h>

#include "core/Dictionary.h"
#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// What the player's achievement collection holds for one type.
struct Progress {
    // SortByState reads these two fields by name from whatever value type the dictionary holds, so
    // a small local struct is enough to stand for the player's data.
    int progress = 0;
    // Also serves as the index of the next milestone: with one claim made, milestone 1 is the one
    // tested.
    int claimTimes = 0;
};
using PlayerAchievements = Dictionary<AchievementType, Progress>;

// Builds one milestone for each requirement, in the given order. An empty list makes a record
// without milestones, which one of the sort tests uses.
StaticAchievementData Record(AchievementType type, std::vector<int> requirements) {
    StaticAchievementData r;
    r.type = type;
    for (int req : requirements) r.milestones.push_back({req, {RewardData(RewardType::Gem, req)}});
    return r;
}

// Reduces the table to its types, so that a whole order can be compared at once.
std::vector<AchievementType> Order(const _StaticAchievementData& table) {
    std::vector<AchievementType> out;
    for (const auto& r : table) out.push_back(r.type);
    return out;
}

}  // namespace

TEST(StaticAchievementData, LookupsAndTheirLogs) {
    // Two records share the type. Index 2 exists only in the first one, so finding requirement 100
    // there shows that the first record answers.
    _StaticAchievementData table{Record(AchievementType::WIN_STAGE, {10, 50, 100}),
                                 Record(AchievementType::WIN_STAGE, {1})};
    EXPECT_EQ(table.GetData(AchievementType::WIN_STAGE), &table[0]);
    ASSERT_NE(table.GetMilestone(AchievementType::WIN_STAGE, 2), nullptr);
    EXPECT_EQ(table.GetMilestone(AchievementType::WIN_STAGE, 2)->requirement, 100);

    struct Case {
        AchievementType type;
        int index;
        LogLevel level;
        const char* log;
    };
    // An absent type is logged as information, but an index outside the ladder as an error. With
    // three milestones, 3 is the first index past the end.
    const Case misses[] = {
        {AchievementType::KILL_ENEMY, 0, LogLevel::Info, "[GetAchievementMilestone] Type not found=KILL_ENEMY"},
        {AchievementType::WIN_STAGE, 3, LogLevel::Error,
         "[GetAchievementMilestone] Type=WIN_STAGE, Invalid index=3, milestones count=3"},
        {AchievementType::WIN_STAGE, -1, LogLevel::Error,
         "[GetAchievementMilestone] Type=WIN_STAGE, Invalid index=-1, milestones count=3"},
    };
    for (const auto& c : misses) {
        LogCapture log;
        EXPECT_EQ(table.GetMilestone(c.type, c.index), nullptr);
        EXPECT_TRUE(log.Has(c.level, c.log)) << c.log;
    }

    LogCapture log;
    EXPECT_EQ(table.GetData(AchievementType::GET_FREE_COIN), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Info, "[GetStaticAchievementData] Type not found=GET_FREE_COIN"));
}

TEST(StaticAchievementData, SortByStatePutsReadyFirstAndCompletedLast) {
    using T = AchievementType;
    _StaticAchievementData table{
        Record(T::USE_BOOSTER_HP, {5, 20}),    // completed (claimed both)
        Record(T::KILL_ENEMY_TANK, {10, 50}),  // not ready: 9 of 10
        Record(T::WIN_STAGE, {10, 50, 100}),   // ready: 60 >= 50 at milestone 1
        Record(T::KILL_ENEMY, {10}),           // no entry: progress 0, not ready
        Record(T::PLAY_STAGE, {3}),            // ready at milestone 0
        Record(T::GET_FREE_COIN, {1, 2}),      // completed beyond the count
    };
    table[1].isReady = true;  // whatever the file said is replaced
    PlayerAchievements player;
    // Two claims on two milestones complete the record, and the progress of 999 plays no part.
    // GET_FREE_COIN below is completed by 7 claims even with progress 0.
    player.Set(T::USE_BOOSTER_HP, {999, 2});
    player.Set(T::KILL_ENEMY_TANK, {9, 0});
    player.Set(T::WIN_STAGE, {60, 1});
    player.Set(T::PLAY_STAGE, {3, 0});
    player.Set(T::GET_FREE_COIN, {0, 7});

    table.SortByState(player);

    // Within a group the starting position does not decide: PLAY_STAGE was listed after WIN_STAGE
    // and comes out before it, and KILL_ENEMY likewise passes KILL_ENEMY_TANK.
    EXPECT_EQ(Order(table), (std::vector<T>{T::PLAY_STAGE, T::WIN_STAGE, T::KILL_ENEMY, T::KILL_ENEMY_TANK,
                                            T::USE_BOOSTER_HP, T::GET_FREE_COIN}));
    for (const auto& r : table) {
        const bool completed = r.type == T::USE_BOOSTER_HP || r.type == T::GET_FREE_COIN;
        const bool ready = r.type == T::PLAY_STAGE || r.type == T::WIN_STAGE;
        EXPECT_EQ(r.isCompleted, completed) << EnumToName(r.type);
        EXPECT_EQ(r.isReady, ready) << EnumToName(r.type);
    }
    // Later lookups see the new order.
    EXPECT_EQ(table.GetData(T::WIN_STAGE), &table[1]);
}

TEST(StaticAchievementData, SortByStateUsesTheLastMilestoneOnceClaimsPassIt) {
    // A negative or oversized claim count is clamped to the ladder for the
    // readiness test; only claims >= count complete it.
    using T = AchievementType;
    _StaticAchievementData table{Record(T::WIN_STAGE, {10, 50}), Record(T::PLAY_STAGE, {10, 50})};
    PlayerAchievements player;
    // Reaching the requirement exactly is enough: 10 >= 10.
    player.Set(T::WIN_STAGE, {10, -3});  // reads milestone 0: ready
    player.Set(T::PLAY_STAGE, {49, 1});  // milestone 1 needs 50: not ready
    table.SortByState(player);
    EXPECT_TRUE(table.GetData(T::WIN_STAGE)->isReady);
    EXPECT_FALSE(table.GetData(T::PLAY_STAGE)->isReady);
    // One claim out of two leaves the record neither ready nor completed.
    EXPECT_FALSE(table.GetData(T::PLAY_STAGE)->isCompleted);
}

TEST(StaticAchievementData, SortByStateKeepsFileOrderAmongEqualsAndSurvivesNoMilestones) {
    using T = AchievementType;
    _StaticAchievementData table{Record(T::WIN_STAGE, {1}), Record(T::KILL_ENEMY, {}), Record(T::WIN_STAGE, {5})};
    // Both WIN_STAGE records have the same type and state, so a title is needed to tell them apart
    // after the sort.
    table[2].title = "second";
    // Left empty: every type counts as progress 0 with no claims.
    PlayerAchievements player;
    LogCapture log;
    table.SortByState(player);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[SortByState] No milestones type=KILL_ENEMY"));
    ASSERT_EQ(table.size(), 3u);
    // Zero claims on zero milestones would meet claims >= count and send the record to the end.
    // Its first place shows that it is kept among those not ready.
    EXPECT_EQ(table[0].type, T::KILL_ENEMY);
    EXPECT_FALSE(table[0].isReady);
    EXPECT_EQ(table[1].type, T::WIN_STAGE);
    EXPECT_EQ(table[2].title, "second");
}
