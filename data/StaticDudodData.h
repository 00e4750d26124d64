#pragma once
// The hero table: one record per hero, keyed by hero id, loaded once per run
// from "JSON/Static Data/static_dudod_data". A hero's per-level stats are the
// assets at StaticValue::FORMAT_PATH_BASE_STATS_DUDOD (SO_BaseUnitStats).
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/JsonIO.h"

struct StaticDudodData {
    int id = 0;  // hero id, from 0
    std::string dudodName;
    std::string country;
    std::string description;
    std::vector<int> upgradeInfo;  // entry L: coins to rise from level L; length = top level
};
JSON_RECORD(StaticDudodData, id, dudodName, country, description, upgradeInfo)

class _StaticDudodData : public Dictionary<int, StaticDudodData> {
public:
    // The record, or nullptr with the error "[GetStaticDudodData] Key not found=<id>".
    const StaticDudodData* GetData(int id) const;
};

inline void to_json(Json& j, const _StaticDudodData& t) { j = static_cast<const Dictionary<int, StaticDudodData>&>(t); }
inline void from_json(const Json& j, _StaticDudodData& t) {
    j.get_to(static_cast<Dictionary<int, StaticDudodData>&>(t));
}
