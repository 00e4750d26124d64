#pragma once
// The grenade table: one record per grenade, keyed by grenade id, loaded once
// per run from "JSON/Static Data/static_grenade_data", with the battle power
// and grades of the weapon screen.
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/SO_GrenadeStats.h"
#include "data/WayToObtain.h"
#include "data/WeaponStatsGrade.h"

struct StaticGrenadeData {
    static constexpr const char* kJsonCounts[] = {"coinUnlock", "gemUnlock", "medalUnlock", "pricePerUnit"};
    int id = 0;  // 500, 501
    std::string grenadeName;
    std::string statsPath;  // "{0}" stands for the level
    int coinUnlock = 0;     // unlock prices; 0 = not sold for that currency
    int gemUnlock = 0;
    int medalUnlock = 0;
    int pricePerUnit = 0;          // coins per grenade
    std::vector<int> upgradeInfo;  // entry L: coins to rise from level L; length = top level
    std::vector<WayToObtain> otherWayObtain;
};
JSON_RECORD(StaticGrenadeData, id, grenadeName, statsPath, coinUnlock, gemUnlock, medalUnlock, pricePerUnit,
            upgradeInfo, otherWayObtain)

class _StaticGrenadeData : public Dictionary<int, StaticGrenadeData> {
public:
    // The record, or nullptr with the error "[GetStaticGrenadeData] NULL: <id>".
    const StaticGrenadeData* GetData(int id) const;

    // The stat asset at the record's statsPath for that level; nullptr (logged)
    // for an unknown id or a missing or malformed asset.
    std::shared_ptr<const SO_GrenadeStats> GetBaseStats(int id, int level) const;

    // Expected damage of a throw over the cool-down; 0 (logged) when the stats
    // cannot be had or the cool-down is not above 0.
    float GetBattlePower(int id, int level) const;

    static WeaponStatsGrade GetGradeDamage(float damage);
    static WeaponStatsGrade GetGradeRadius(float radius);
    // Runs downwards: the shorter the cool-down, the better the grade.
    static WeaponStatsGrade GetGradeCooldown(float cooldown);
};

inline void to_json(Json& j, const _StaticGrenadeData& t) {
    j = static_cast<const Dictionary<int, StaticGrenadeData>&>(t);
}
inline void from_json(const Json& j, _StaticGrenadeData& t) {
    j.get_to(static_cast<Dictionary<int, StaticGrenadeData>&>(t));
}
