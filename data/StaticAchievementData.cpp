/*
 * Finds achievement records by scanning the table and ranks them by the player's progress.
 * SortByState runs ApplyState on each record before OrderByState, because the sort compares the
 * flags just set. The sort moves records, so a pointer taken from GetData earlier may afterwards
 * show another achievement.
 */
#include "data/StaticAchievementData.h"

#include <algorithm>
#include <utility>

#include "core/DebugCustom.h"
#include "data/EnumText.h"

const StaticAchievementData* _StaticAchievementData::GetData(AchievementType type) const {
    for (const auto& record : *this)
        if (record.type == type) return &record;
    DebugCustom::Log("[GetStaticAchievementData] Type not found=" + EnumText(type));
    return nullptr;
}

StaticAchievementData* _StaticAchievementData::GetData(AchievementType type) {
    // as_const selects the const overload; without it this would call itself without end.
    return const_cast<StaticAchievementData*>(std::as_const(*this).GetData(type));
}

const AchievementMilestone* _StaticAchievementData::GetMilestone(AchievementType type, int index) const {
    const StaticAchievementData* record = nullptr;
    // Scans on its own, since GetData would log a miss under its own tag.
    for (const auto& r : *this)
        if (r.type == type) {
            record = &r;
            break;
        }
    if (record == nullptr) {
        DebugCustom::Log("[GetAchievementMilestone] Type not found=" + EnumText(type));
        return nullptr;
    }
    const int count = static_cast<int>(record->milestones.size());
    if (index < 0 || index >= count) {
        DebugCustom::LogError("[GetAchievementMilestone] Type=" + EnumText(type) + ", Invalid index=" +
                              std::to_string(index) + ", milestones count=" + std::to_string(count));
        return nullptr;
    }
    return &record->milestones[static_cast<size_t>(index)];
}

void _StaticAchievementData::ApplyState(StaticAchievementData& record, bool hasEntry, int progress, int claimTimes) {
    const int count = static_cast<int>(record.milestones.size());
    // Complete once every milestone is claimed: with 3 milestones, claimTimes must reach 3.
    record.isCompleted = hasEntry && claimTimes >= count;
    if (count == 0) {
        // Nothing to claim: never ready.
        DebugCustom::LogError("[SortByState] No milestones type=" + EnumText(record.type));
        record.isReady = false;
        return;
    }
    // claimTimes is also the index of the next milestone: 1 of 3 claimed tests the second
    // requirement. At 3 the clamp gives index 2, inside the ladder, and isCompleted keeps isReady
    // false.
    const int shown = hasEntry ? std::clamp(claimTimes, 0, count - 1) : 0;
    const int requirement = record.milestones[static_cast<size_t>(shown)].requirement;
    record.isReady = progress >= requirement && !record.isCompleted;
}

void _StaticAchievementData::OrderByState() {
    std::stable_sort(begin(), end(), [](const StaticAchievementData& a, const StaticAchievementData& b) {
        if (a.isCompleted != b.isCompleted) return !a.isCompleted;
        if (a.isReady != b.isReady) return a.isReady;
        return static_cast<int>(a.type) < static_cast<int>(b.type);
    });
}
