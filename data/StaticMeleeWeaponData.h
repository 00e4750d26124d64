#pragma once
// The melee weapon table: one record per melee weapon, keyed by id, loaded
// once per run from "JSON/Static Data/static_melee_weapon_data", with the
// battle power and grades of the weapon screen.
#include <memory>
#include <string>
#include <vector>

#include "core/JsonIO.h"
#include "data/SO_MeleeWeaponStats.h"
#include "data/StaticWeaponTable.h"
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

class _StaticMeleeWeaponData
    : public StaticWeaponTable<_StaticMeleeWeaponData, StaticMeleeWeaponData, SO_MeleeWeaponStats> {
public:
    static constexpr const char* kGetDataName = "GetStaticMeleeWeaponData";

    // Expected damage per second of strikes; 0 when the stats cannot be had.
    float GetBattlePower(int id, int level) const;

    static WeaponStatsGrade GetGradeDamage(float damage);
    static WeaponStatsGrade GetGradeAttackSpeed(float attackTimePerSecond);
    static WeaponStatsGrade GetGradeCritRate(float criticalRate);
    // Grade_SS needs strictly more than 100.
    static WeaponStatsGrade GetGradeCritDamage(float criticalDamageBonus);
};
