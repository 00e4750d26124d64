#pragma once
// The booster table: one record per booster kind, keyed by the kind's member
// name, loaded once per run from "JSON/Static Data/static_booster_data".
#include <string>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/BoosterType.h"

struct StaticBoosterData {
    BoosterType type = BoosterType::None;
    std::string boosterName;
    std::string description;
    int price = 0;    // coins for one booster
    float value = 0;  // the booster's strength
};
JSON_RECORD(StaticBoosterData, type, boosterName, description, price, value)

class _StaticBoosterData : public Dictionary<BoosterType, StaticBoosterData> {
public:
    // The record, or nullptr with the error "[GetStaticBoosterData] NULL: <member name>".
    const StaticBoosterData* GetData(BoosterType type) const;
};

inline void to_json(Json& j, const _StaticBoosterData& t) {
    j = static_cast<const Dictionary<BoosterType, StaticBoosterData>&>(t);
}
inline void from_json(const Json& j, _StaticBoosterData& t) {
    j.get_to(static_cast<Dictionary<BoosterType, StaticBoosterData>&>(t));
}
