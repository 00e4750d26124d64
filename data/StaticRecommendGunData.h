#pragma once
// Recommended gun and level per difficulty and stage. Loaded once per run from
// "JSON/Static Data/static_recommend_gun_data" and logged; nothing looks it up.
#include <string>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/Difficulty.h"

struct SimpleGunData {
    int id = 0;  // gun id
    int level = 1;
};
JSON_RECORD(SimpleGunData, id, level)

// Stage id -> recommended gun.
class StaticRecommendGunData : public Dictionary<std::string, SimpleGunData> {};

inline void to_json(Json& j, const StaticRecommendGunData& t) {
    j = static_cast<const Dictionary<std::string, SimpleGunData>&>(t);
}
inline void from_json(const Json& j, StaticRecommendGunData& t) {
    j.get_to(static_cast<Dictionary<std::string, SimpleGunData>&>(t));
}

class _StaticRecommendGunData : public Dictionary<Difficulty, StaticRecommendGunData> {};

inline void to_json(Json& j, const _StaticRecommendGunData& t) {
    j = static_cast<const Dictionary<Difficulty, StaticRecommendGunData>&>(t);
}
inline void from_json(const Json& j, _StaticRecommendGunData& t) {
    j.get_to(static_cast<Dictionary<Difficulty, StaticRecommendGunData>&>(t));
}
