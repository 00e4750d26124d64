#pragma once
// The gun table: one record per gun, keyed by gun id, loaded once per run from
// "JSON/Static Data/static_gun_data". Also turns a gun's per-level stat asset
// into the fire rate, battle power and grades the weapon screen shows.
#include <memory>
#include <string>
#include <vector>

#include "core/JsonIO.h"
#include "data/SO_GunStats.h"
#include "data/StaticWeaponTable.h"
#include "data/WayToObtain.h"
#include "data/WeaponStatsGrade.h"

struct StaticGunData {
    static constexpr const char* kJsonCounts[] = {"coinUnlock", "gemUnlock", "medalUnlock", "ammoPrice"};
    int id = 0;                 // normal guns 0..8, special guns 100..108
    int index = 0;              // place in the shop among guns of its kind
    bool isSpecialGun = false;  // the second slot, with limited ammunition
    std::string gunName;
    std::string statsPath;  // "{0}" stands for the level
    int coinUnlock = 0;     // unlock prices; 0 = not sold for that currency
    int gemUnlock = 0;
    int medalUnlock = 0;
    int ammoPrice = 0;             // coins per unit of ammunition
    std::vector<int> upgradeInfo;  // entry L: coins to rise from level L; length = top level
    std::vector<WayToObtain> otherWayObtain;
};
JSON_RECORD(StaticGunData, id, index, isSpecialGun, gunName, statsPath, coinUnlock, gemUnlock, medalUnlock, ammoPrice,
            upgradeInfo, otherWayObtain)

class _StaticGunData : public StaticWeaponTable<_StaticGunData, StaticGunData, SO_GunStats> {
public:
    static constexpr const char* kGetDataName = "GetStaticGunData";

    // Shots per second: 1 / TimeApplyDamage for the laser, tesla and flame
    // guns, AttackTimePerSecond for the others. 0 (logged) when the stats
    // cannot be had or a tick time is not above 0.
    float GetFireRate(int id, int level) const;

    // Expected damage per second as the weapon screen compares guns. 0
    // (logged) when the stats cannot be had, are of the wrong kind for the
    // gun, or a divisor is not above 0.
    float GetBattlePower(int id, int level) const;

    static WeaponStatsGrade GetGradeDamage(float damage);
    static WeaponStatsGrade GetGradeFireRate(float fireRate);
    static WeaponStatsGrade GetGradeCritRate(float criticalRate);
    // Grade_SS needs strictly more than 100.
    static WeaponStatsGrade GetGradeCritDamage(float criticalDamageBonus);

    // Shop order, done by the loader: normal guns before special guns, each
    // by `index`; entries with equal keys keep their order in the file.
    void SortByKindAndIndex();
};
