#pragma once
// The weekly tournament's ranks: the season score from which each is held and
// its rewards. Loaded once per run from "JSON/Tournament Data/tournament_rank_data"
// (a JSON array, ascending by score).
#include <string>
#include <utility>
#include <vector>

#include "core/JsonIO.h"
#include "data/RewardData.h"

enum class TournamentRank {
    Ducky = 0,
    Bronze = 1,
    Silver = 2,
    Gold = 3,
    Platinum = 4,
    Diamond = 5,
    Legend = 6,
};

template <>
struct EnumNames<TournamentRank> {
    static constexpr std::pair<TournamentRank, const char*> values[] = {
        {TournamentRank::Ducky, "Ducky"},       {TournamentRank::Bronze, "Bronze"},
        {TournamentRank::Silver, "Silver"},     {TournamentRank::Gold, "Gold"},
        {TournamentRank::Platinum, "Platinum"}, {TournamentRank::Diamond, "Diamond"},
        {TournamentRank::Legend, "Legend"},
    };
};

struct StaticTournamentRankData {
    int rankIndex = 0;  // a TournamentRank
    std::string rankName;
    int score = 0;  // season score from which the rank is held
    std::vector<RewardData> rewards;
};
JSON_RECORD(StaticTournamentRankData, rankIndex, rankName, score, rewards)

class _StaticTournamentRankData : public std::vector<StaticTournamentRankData> {
public:
    using std::vector<StaticTournamentRankData>::vector;

    // First record with that rank index; nullptr (logged) when there is none.
    StaticTournamentRankData* GetData(int rankIndex);
    const StaticTournamentRankData* GetData(int rankIndex) const;

    // The highest rank whose threshold the score has reached. Below the lowest
    // threshold that is the lowest rank.
    TournamentRank GetCurrentRank(int score) const;
};

inline void to_json(Json& j, const _StaticTournamentRankData& t) {
    j = static_cast<const std::vector<StaticTournamentRankData>&>(t);
}
inline void from_json(const Json& j, _StaticTournamentRankData& t) {
    j.get_to(static_cast<std::vector<StaticTournamentRankData>&>(t));
}
