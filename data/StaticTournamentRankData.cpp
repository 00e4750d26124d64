/*
 * Finds tournament rank records by index and turns a season score into a rank. Both searches walk
 * the inherited vector in stored order, so the score lookup relies on records that ascend by
 * score.
 */
#include "data/StaticTournamentRankData.h"

#include "core/DebugCustom.h"

const StaticTournamentRankData* _StaticTournamentRankData::GetData(int rankIndex) const {
    for (const auto& record : *this)
        if (record.rankIndex == rankIndex) return &record;
    DebugCustom::LogError("[GetStaticTournamentRankData] Rank index not found=" + std::to_string(rankIndex));
    return nullptr;
}

StaticTournamentRankData* _StaticTournamentRankData::GetData(int rankIndex) {
    return const_cast<StaticTournamentRankData*>(std::as_const(*this).GetData(rankIndex));
}

TournamentRank _StaticTournamentRankData::GetCurrentRank(int score) const {
    if (empty()) {
        DebugCustom::LogError("[GetCurrentRank] Tournament rank table is empty");
        return TournamentRank::Ducky;
    }
    // Tried from the highest threshold down: with thresholds 0, 100 and 300, a score of 250 fails
    // 300 and stops at 100.
    for (auto it = rbegin(); it != rend(); ++it)
        if (it->score <= score) return static_cast<TournamentRank>(it->rankIndex);
    // Not even the first threshold is reached: the lowest rank, not the top one.
    return static_cast<TournamentRank>(front().rankIndex);
}
