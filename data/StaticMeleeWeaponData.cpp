/*
 * Computes a melee weapon's battle power from its stat asset and grades single stats against fixed
 * thresholds. The grade functions are static and stand apart from the table, so the caller
 * supplies the value to grade.
 */
#include "data/StaticMeleeWeaponData.h"

#include "core/DebugCustom.h"
#include "data/ExpectedDamage.h"
#include "data/StatAssetCache.h"

float _StaticMeleeWeaponData::GetBattlePower(int id, int level) const {
    auto stats = GetBaseStats(id, level);
    if (!stats) return 0.0f;
    // An expected 40 damage at 0.5 strikes per second gives 20. Attack speed multiplies here, so a
    // zero needs no guard and simply yields 0.
    return ExpectedDamage(stats->Damage(), stats->CriticalRate(), stats->CriticalDamageBonus()) *
           stats->AttackTimePerSecond();
}

WeaponStatsGrade _StaticMeleeWeaponData::GetGradeDamage(float v) {
    // Tested from the top down with inclusive bounds: 70 is Grade_S, 69.9 is Grade_A.
    if (v >= 100.0f) return WeaponStatsGrade::Grade_SS;
    if (v >= 70.0f) return WeaponStatsGrade::Grade_S;
    if (v >= 50.0f) return WeaponStatsGrade::Grade_A;
    if (v >= 30.0f) return WeaponStatsGrade::Grade_B;
    return WeaponStatsGrade::Grade_C;
}

WeaponStatsGrade _StaticMeleeWeaponData::GetGradeAttackSpeed(float v) {
    if (v >= 2.0f) return WeaponStatsGrade::Grade_SS;
    if (v >= 1.0f) return WeaponStatsGrade::Grade_S;
    if (v >= 0.5f) return WeaponStatsGrade::Grade_A;
    if (v >= 0.25f) return WeaponStatsGrade::Grade_B;
    // Reached by speeds below 0.25, and by NaN, which fails every comparison above.
    return WeaponStatsGrade::Grade_C;
}

WeaponStatsGrade _StaticMeleeWeaponData::GetGradeCritRate(float v) {
    if (v >= 50.0f) return WeaponStatsGrade::Grade_SS;
    if (v >= 35.0f) return WeaponStatsGrade::Grade_S;
    if (v >= 15.0f) return WeaponStatsGrade::Grade_A;
    if (v >= 5.0f) return WeaponStatsGrade::Grade_B;
    return WeaponStatsGrade::Grade_C;
}

WeaponStatsGrade _StaticMeleeWeaponData::GetGradeCritDamage(float v) {
    // Strict, unlike the bounds below it: exactly 100 falls to Grade_S.
    if (v > 100.0f) return WeaponStatsGrade::Grade_SS;
    if (v >= 80.0f) return WeaponStatsGrade::Grade_S;
    if (v >= 60.0f) return WeaponStatsGrade::Grade_A;
    if (v >= 50.0f) return WeaponStatsGrade::Grade_B;
    return WeaponStatsGrade::Grade_C;
}
