/*
 * Answers rank questions by scanning the records: by level from the front, by experience from the
 * back. Names come from a dictionary the caller passes in.
 */
#include "data/StaticRankData.h"

#include "core/DebugCustom.h"

const StaticRankData* _StaticRankData::GetData(int level) const {
    for (const auto& record : *this)
        if (record.level == level) return &record;
    DebugCustom::LogError("[GetStaticRankData] Level invalid=" + std::to_string(level));
    return nullptr;
}

StaticRankData* _StaticRankData::GetData(int level) {
    return const_cast<StaticRankData*>(std::as_const(*this).GetData(level));
}

int _StaticRankData::GetExpOfLevel(int level) const {
    for (const auto& record : *this)
        if (record.level == level) return record.exp;
    DebugCustom::LogError("[GetExpOfLevel] Level invalid=" + std::to_string(level));
    return 0;
}

std::string _StaticRankData::GetRankName(int level, const Dictionary<int, std::string>& rankNames) {
    const std::string* name = rankNames.Find(level);
    // A missing name and an empty one are handled alike.
    if (name == nullptr || name->empty()) {
        DebugCustom::LogError("[GetRankName] Rank name empty=" + std::to_string(level));
        return {};
    }
    std::string upper = *name;
    // Only ASCII letters change, so the bytes of accented UTF-8 characters stay intact.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

int _StaticRankData::GetLevelByExp(int exp) const {
    // Guards the front() call at the end, which needs at least one record.
    if (empty()) {
        DebugCustom::LogError("[GetLevelByExp] Rank table is empty");
        return 1;
    }
    // Depends on ascending thresholds: with 0, 100 and 300 for levels 1 to 3, 250 skips 300 and
    // returns level 2.
    for (auto it = rbegin(); it != rend(); ++it)
        if (it->exp <= exp) return it->level;
    // Not even the first threshold is reached: the lowest rank, not the top one.
    return front().level;
}
