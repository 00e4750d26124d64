/*
 * Tests how a tournament score maps to a rank and how a record is found by rank index. A score
 * between two thresholds keeps the lower rank, and one below the first gets the first rank.
 */
#include "data/StaticTournamentRankData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {
_StaticTournamentRankData Ranks() {
    _StaticTournamentRankData t;
    const int scores[] = {0, 500, 1500, 4000, 8000, 15000, 25000};
    // Index, name and score all come from i, so record 3 is "Gold" with 4000.
    for (int i = 0; i < 7; ++i) t.push_back({i, EnumToName(static_cast<TournamentRank>(i)), scores[i], {}});
    return t;
}
}  // namespace

TEST(StaticTournamentRankData, CurrentRankByScore) {
    const auto table = Ranks();
    struct Case {
        int score;
        TournamentRank rank;
    };
    const Case cases[] = {{0, TournamentRank::Ducky},      {499, TournamentRank::Ducky},
                          {500, TournamentRank::Bronze},   {14999, TournamentRank::Platinum},
                          {25000, TournamentRank::Legend}, {900000, TournamentRank::Legend},
                          {-5, TournamentRank::Ducky}};
    for (const auto& c : cases) EXPECT_EQ(table.GetCurrentRank(c.score), c.rank) << c.score;

    // This table starts at Bronze, so a low score gives its first record and not the enumeration's
    // first value.
    _StaticTournamentRankData startsHigh{{1, "Bronze", 100, {}}, {2, "Silver", 200, {}}};
    EXPECT_EQ(startsHigh.GetCurrentRank(50), TournamentRank::Bronze);

    LogCapture log;
    // Ducky is the fallback when there are no records.
    EXPECT_EQ(_StaticTournamentRankData{}.GetCurrentRank(10), TournamentRank::Ducky);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetCurrentRank] Tournament rank table is empty"));
}

TEST(StaticTournamentRankData, LookupByRankIndex) {
    auto table = Ranks();
    EXPECT_EQ(table.GetData(3)->rankName, "Gold");
    LogCapture log;
    EXPECT_EQ(table.GetData(7), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[GetStaticTournamentRankData] Rank index not found=7"));
}
