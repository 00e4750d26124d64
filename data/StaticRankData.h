#pragma once
// The player's rank levels: the total experience from which each is held and
// what a rank-up shows. Loaded once per run from
// "JSON/Static Data/static_rank_data" (a JSON array, ascending by level and exp).
#include <string>
#include <utility>
#include <vector>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/RewardData.h"

enum class RankBenefitType {
    MaxHpPackIngame = 0,
    BonusCoin = 1,
    BonusExp = 2,
};

struct RankBenefitData {
    RankBenefitType type = RankBenefitType::MaxHpPackIngame;
    int value = 0;
};
JSON_RECORD(RankBenefitData, type, value)

struct StaticRankData {
    static constexpr const char* kJsonCounts[] = {"level", "exp"};
    int level = 1;
    int exp = 0;                            // total experience from which the level is held
    std::vector<RewardData> rewards;        // shown at the rank-up
    std::vector<RankBenefitData> benefits;  // nothing reads them
};
JSON_RECORD(StaticRankData, level, exp, rewards, benefits)

class _StaticRankData : public std::vector<StaticRankData> {
public:
    using std::vector<StaticRankData>::vector;

    // First record of that level; nullptr (logged) when there is none.
    StaticRankData* GetData(int level);
    const StaticRankData* GetData(int level) const;

    // Total experience of the level; 0 (logged) for an unknown level.
    int GetExpOfLevel(int level) const;

    // The level's name from `rankNames` (the hub's rank name dictionary) in
    // capitals; the empty text (logged) when it has none.
    static std::string GetRankName(int level, const Dictionary<int, std::string>& rankNames);

    // The highest level whose threshold the experience has reached. Below the
    // lowest threshold (a negative total) that is the lowest level.
    int GetLevelByExp(int exp) const;
};

inline void to_json(Json& j, const _StaticRankData& t) { j = static_cast<const std::vector<StaticRankData>&>(t); }
inline void from_json(const Json& j, _StaticRankData& t) { j.get_to(static_cast<std::vector<StaticRankData>&>(t)); }
