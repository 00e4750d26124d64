/*
 * Rates grenades: battle power comes from the stat asset of an id and level, while the grades
 * compare a value the caller supplies with fixed thresholds. The grade functions are static and
 * read neither the table nor the assets.
 */
#include "data/StaticGrenadeData.h"

#include <charconv>

#include "core/DebugCustom.h"
#include "data/ExpectedDamage.h"
#include "data/StatAssetCache.h"

float _StaticGrenadeData::GetBattlePower(int id, int level) const {
    auto stats = GetBaseStats(id, level);
    if (!stats) return 0.0f;
    // The negated test also catches NaN, which `<= 0` would let through to the division.
    if (!(stats->Cooldown() > 0.0f)) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, stats->Cooldown());
        DebugCustom::LogError("[GetBattlePower] Invalid _cooldown=" + std::string(buf, r.ptr) +
                              " id=" + std::to_string(id) + ", level=" + std::to_string(level));
        return 0.0f;
    }
    return ExpectedDamage(stats->Damage(), stats->CriticalRate(), stats->CriticalDamageBonus()) / stats->Cooldown();
}

WeaponStatsGrade _StaticGrenadeData::GetGradeDamage(float v) {
    // Bounds are inclusive and tested from the highest down, so the order matters: 50 gives
    // Grade_S and 49.9 gives Grade_A.
    if (v >= 100.0f) return WeaponStatsGrade::Grade_SS;
    if (v >= 50.0f) return WeaponStatsGrade::Grade_S;
    if (v >= 25.0f) return WeaponStatsGrade::Grade_A;
    if (v >= 15.0f) return WeaponStatsGrade::Grade_B;
    return WeaponStatsGrade::Grade_C;
}

WeaponStatsGrade _StaticGrenadeData::GetGradeRadius(float v) {
    if (v >= 3.0f) return WeaponStatsGrade::Grade_SS;
    if (v >= 2.5f) return WeaponStatsGrade::Grade_S;
    if (v >= 2.0f) return WeaponStatsGrade::Grade_A;
    if (v >= 1.0f) return WeaponStatsGrade::Grade_B;
    return WeaponStatsGrade::Grade_C;
}

WeaponStatsGrade _StaticGrenadeData::GetGradeCooldown(float v) {
    // Here the smallest bound comes first: 1.5 is still Grade_S, 1.6 is Grade_A, and anything
    // above 4 is Grade_C.
    if (v <= 0.5f) return WeaponStatsGrade::Grade_SS;
    if (v <= 1.5f) return WeaponStatsGrade::Grade_S;
    if (v <= 3.0f) return WeaponStatsGrade::Grade_A;
    if (v <= 4.0f) return WeaponStatsGrade::Grade_B;
    return WeaponStatsGrade::Grade_C;
}
