/*
 * Tests a rank table ordered by rising experience thresholds. It checks the level reached for an
 * amount of experience, the lookups by level, and the rank name in capitals taken from a separate
 * dictionary. Bad input gives a neutral result and an Error.
 */
#include "data/StaticRankData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {
// Builds a table from {level, exp} pairs in the order given, with no sorting or removal of
// duplicates.
_StaticRankData Ranks(std::initializer_list<std::pair<int, int>> levelExp) {
    _StaticRankData t;
    for (auto [level, exp] : levelExp) {
        StaticRankData r;
        r.level = level;
        r.exp = exp;
        t.push_back(r);
    }
    return t;
}
}  // namespace

TEST(StaticRankData, LevelByExperience) {
    const auto table = Ranks({{1, 0}, {2, 100}, {3, 300}});
    struct Case {
        int exp;
        int level;
    };
    const Case cases[] = {{0, 1},
                          {99, 1},
                          {100, 2},
                          {299, 2},
                          {300, 3},
                          {5000, 3},
                          // Below the lowest threshold is the lowest rank, not the top one.
                          {-1, 1},
                          {-100000, 1}};
    for (const auto& c : cases) EXPECT_EQ(table.GetLevelByExp(c.exp), c.level) << "exp " << c.exp;

    // The first threshold is 50, so 10 reaches no rank at all and still gives level 1.
    const auto startsHigh = Ranks({{1, 50}, {2, 100}});
    EXPECT_EQ(startsHigh.GetLevelByExp(10), 1);

    LogCapture log;
    // With no records there is nothing to clamp to, so the answer is a fixed level 1.
    EXPECT_EQ(_StaticRankData{}.GetLevelByExp(500), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetLevelByExp] Rank table is empty"));
}

TEST(StaticRankData, LookupsByLevelAndTheirLogs) {
    // Level 2 appears twice. The first record wins, so its experience is 100 and not 999.
    auto table = Ranks({{1, 0}, {2, 100}, {2, 999}});
    EXPECT_EQ(table.GetData(2), &table[1]);
    EXPECT_EQ(table.GetExpOfLevel(2), 100);

    LogCapture log;
    EXPECT_EQ(table.GetData(4), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetStaticRankData] Level invalid=4"));
    EXPECT_EQ(table.GetExpOfLevel(0), 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetExpOfLevel] Level invalid=0"));
}

TEST(StaticRankData, RankNameInCapitals) {
    Dictionary<int, std::string> names;
    names.Set(1, "Recruit");
    names.Set(2, "first Lieutenant 2");
    names.Set(3, "");
    EXPECT_EQ(_StaticRankData::GetRankName(1, names), "RECRUIT");
    EXPECT_EQ(_StaticRankData::GetRankName(2, names), "FIRST LIEUTENANT 2");

    // Level 3 has an empty name and level 7 has none. Both give the same result and log.
    for (int level : {3, 7}) {
        LogCapture log;
        EXPECT_EQ(_StaticRankData::GetRankName(level, names), "");
        EXPECT_TRUE(log.Has(LogLevel::Error, "[GetRankName] Rank name empty=" + std::to_string(level)));
    }
}
