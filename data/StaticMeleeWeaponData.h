#pragma once
// The melee weapon table: one record per melee weapon, keyed by id, loaded
// once per run from "JSON/Static Data/static_melee_weapon_data", with the
// battle power and grades of the weapon screen.
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/JsonIO.h"
#include "data/SO_MeleeWeaponStats.h"
#include "data/WayToObtain.h"
#include "data/WeaponStatsGrade.h"

struct StaticMeleeWeaponData {
    static constexpr const char* kJsonCounts[] = {"coinUnlock", "gemUnlock", "medalUnlock"};
    int id = 0;  // 600..602
    std::string weaponName;
    std::string statsPath;  // "{0}" stands for the level
    int coinUnlock = 0;     // unlock prices; 0 = not sold for that currency
    int gemUnlock = 0;
    int medalUnlock = 0;
    std::vector<int> upgradeInfo;  // entry L: coins to rise from level L; length = top level
    std::vector<WayToObtain> otherWayObtain;
};
JSON_RECORD(StaticMeleeWeaponData, id, weaponName, statsPath, coinUnlock, gemUnlock, medalUnlock, upgradeInfo,
            otherWayObtain)

class _StaticMeleeWeaponData : public Dictionary<int, StaticMeleeWeaponData> {
public:
    // The record, or nullptr with the error "[GetStaticMeleeWeaponData] NULL: <id>".
    const StaticMeleeWeaponData* GetData(int id) const;

    // The stat asset at the record's statsPath for that level; nullptr (logged)
    // for an unknown id or a missing or malformed asset.
    std::shared_ptr<const SO_MeleeWeaponStats> GetBaseStats(int id, int level) const;

    // Expected damage per second of strikes; 0 when the stats cannot be had.
    float GetBattlePower(int id, int level) const;

    static WeaponStatsGrade GetGradeDamage(float damage);
    static WeaponStatsGrade GetGradeAttackSpeed(float attackTimePerSecond);
    static WeaponStatsGrade GetGradeCritRate(float criticalRate);
    // Grade_SS needs strictly more than 100.
    static WeaponStatsGrade GetGradeCritDamage(float criticalDamageBonus);
};

inline void to_json(Json& j, const _StaticMeleeWeaponData& t) {
    j = static_cast<const Dictionary<int, StaticMeleeWeaponData>&>(t);
}
inline void from_json(const Json& j, _StaticMeleeWeaponData& t) {
    j.get_to(static_cast<Dictionary<int, StaticMeleeWeaponData>&>(t));
}
