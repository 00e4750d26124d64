/*
 * Maps a claim number to its reward list, clamping out-of-range numbers to the nearest end.
 */
#include "data/StaticFreeGiftData.h"

#include <string>
#include <utility>

#include "core/DebugCustom.h"

const std::vector<RewardData>* _StaticFreeGiftData::GetRewards(int times) const {
    const int count = static_cast<int>(size());
    // With 3 lists, claim 3 reads index 2, while claim 4 falls through to the log.
    if (times >= 1 && times <= count) return &(*this)[static_cast<size_t>(times - 1)];
    DebugCustom::LogError("Invalid times get free gift=" + std::to_string(times));
    // Must precede front() and back(), which are undefined on an empty vector.
    if (empty()) return nullptr;
    return times < 1 ? &front() : &back();
}

std::vector<RewardData>* _StaticFreeGiftData::GetRewards(int times) {
    return const_cast<std::vector<RewardData>*>(std::as_const(*this).GetRewards(times));
}
