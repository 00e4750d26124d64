#pragma once
// The free gifts: one reward list per claim of the day, in claim order. Loaded
// once per run from "JSON/Static Data/static_free_gift_data" (an array of arrays).
#include <vector>

#include "core/JsonIO.h"
#include "data/RewardData.h"

class _StaticFreeGiftData : public std::vector<std::vector<RewardData>> {
public:
    using std::vector<std::vector<RewardData>>::vector;

    // The list of claim number `times`, counted from 1 (the table's own list).
    // Outside the table: logged, and the nearest end's list (the last one past
    // the end, the first one for 0 or less); nullptr when the table is empty.
    std::vector<RewardData>* GetRewards(int times);
    const std::vector<RewardData>* GetRewards(int times) const;
};

inline void to_json(Json& j, const _StaticFreeGiftData& t) {
    j = static_cast<const std::vector<std::vector<RewardData>>&>(t);
}
inline void from_json(const Json& j, _StaticFreeGiftData& t) {
    j.get_to(static_cast<std::vector<std::vector<RewardData>>&>(t));
}
