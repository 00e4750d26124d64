#pragma once
// The grenade table: one record per grenade, keyed by grenade id, loaded once
// per run from "JSON/Static Data/static_grenade_data", with the battle power
// and grades of the weapon screen.
#include <memory>
#include <string>
#include <vector>

#include "core/JsonIO.h"
#include "data/SO_GrenadeStats.h"
#include "data/StaticWeaponTable.h"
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

class _StaticGrenadeData : public StaticWeaponTable<_StaticGrenadeData, StaticGrenadeData, SO_GrenadeStats> {
public:
    static constexpr const char* kGetDataName = "GetStaticGrenadeData";

    // Expected damage of a throw over the cool-down; 0 (logged) when the stats
    // cannot be had or the cool-down is not above 0.
    float GetBattlePower(int id, int level) const;

    static WeaponStatsGrade GetGradeDamage(float damage);
    static WeaponStatsGrade GetGradeRadius(float radius);
    // Runs downwards: the shorter the cool-down, the better the grade.
    static WeaponStatsGrade GetGradeCooldown(float cooldown);
};
