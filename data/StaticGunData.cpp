/*
 * Turns a gun's stat asset into fire rate and battle power, grades single values, and puts the
 * table in shop order. Both calculations fetch the stats for an id and level, then choose a
 * formula by gun id. Some guns need fields that only a derived stats class has, so the helpers
 * check the asset's real type and each divisor before use. Any failed check ends in a result of 0,
 * so no division by zero reaches the caller.
 */
#include "data/StaticGunData.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/DebugCustom.h"
#include "core/StaticValue.h"
#include "data/ExpectedDamage.h"
#include "data/StatAssetCache.h"

namespace {

// Gives the shortest text that reads back as the same float. to_chars writes no terminating null,
// so the string is bounded by r.ptr.
std::string Text(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Starts with a space because it is appended directly to the log messages.
std::string Where(int id, int level) { return " id=" + std::to_string(id) + ", level=" + std::to_string(level); }

// The stats as the kind a gun needs, or nullptr after logging a wrong kind.
template <class Kind>
const Kind* AsKind(const SO_GunStats& stats, const char* operation, int id, int level, const char* expected) {
    // The result points into `stats`, so it is valid only as long as the caller keeps that object
    // alive.
    if (auto kind = dynamic_cast<const Kind*>(&stats)) return kind;
    DebugCustom::LogError(std::string("[") + operation + "] Wrong stats kind " + stats.AssetType() + ", expected " +
                          expected + Where(id, level));
    return nullptr;
}

// A value the formula divides by; logs and answers false when it is not above 0.
bool ValidDivisor(float value, const char* field, const char* operation, int id, int level) {
    // NaN fails this comparison too, so it is logged and refused like zero or a negative value.
    if (value > 0.0f) return true;
    DebugCustom::LogError(std::string("[") + operation + "] Invalid " + field + "=" + Text(value) + Where(id, level));
    return false;
}

// The tick interval of the three hold-to-fire guns whose fire rate is 1 / tick.
template <class Kind>
bool TickOf(const SO_GunStats& stats, const char* operation, int id, int level, const char* expected, float* tick) {
    const Kind* kind = AsKind<Kind>(stats, operation, id, level, expected);
    if (kind == nullptr) return false;
    *tick = kind->TimeApplyDamage();
    // `tick` has already been written at this point, even when the value is bad; callers may use
    // it only after a true result.
    return ValidDivisor(*tick, "_timeApplyDamage", operation, id, level);
}

// Picks the stats class that holds the tick interval for this gun. `operation` is the calling
// method's name, used only as the log prefix.
bool TickTime(const SO_GunStats& stats, const char* operation, int id, int level, float* tick) {
    switch (id) {
        case StaticValue::GUN_ID_LASER:
            return TickOf<SO_GunLaserStats>(stats, operation, id, level, "SO_GunLaserStats", tick);
        case StaticValue::GUN_ID_TESLA:
            return TickOf<SO_GunTeslaStats>(stats, operation, id, level, "SO_GunTeslaStats", tick);
        // Every id other than laser and tesla is treated as flame, so callers must pass tick guns
        // only.
        default: return TickOf<SO_GunFlameStats>(stats, operation, id, level, "SO_GunFlameStats", tick);
    }
}

// Keep in step with TickTime: an id added here without a case there would be checked against the
// flame stats and get a fire rate of 0.
bool IsTickGun(int id) {
    return id == StaticValue::GUN_ID_LASER || id == StaticValue::GUN_ID_TESLA || id == StaticValue::GUN_ID_FLAME;
}

}  // namespace

float _StaticGunData::GetFireRate(int id, int level) const {
    auto stats = GetBaseStats(id, level);
    if (!stats) return 0.0f;
    if (!IsTickGun(id)) return stats->AttackTimePerSecond();
    float tick = 0.0f;
    if (!TickTime(*stats, "GetFireRate", id, level, &tick)) return 0.0f;
    // A tick every 0.2 seconds gives a rate of 5.
    return 1.0f / tick;
}

float _StaticGunData::GetBattlePower(int id, int level) const {
    static constexpr const char* kOp = "GetBattlePower";
    auto stats = GetBaseStats(id, level);
    if (!stats) return 0.0f;
    // `e` is the expected damage of one hit with criticals counted in, and `a` the attacks per
    // second; the tick guns below use only `e`.
    const float e = ExpectedDamage(stats->Damage(), stats->CriticalRate(), stats->CriticalDamageBonus());
    const float a = stats->AttackTimePerSecond();
    float tick = 0.0f;
    switch (id) {
        // With e = 10 and a = 2 this gives 60, where the default formula gives 20.
        case StaticValue::GUN_ID_SPREAD: return 3.0f * e * a;
        case StaticValue::GUN_ID_ROCKET_CHASER: return 1.2f * e * a;
        case StaticValue::GUN_ID_LASER:
        case StaticValue::GUN_ID_FLAME:
            if (!TickTime(*stats, kOp, id, level, &tick)) return 0.0f;
            return e / tick;
        case StaticValue::GUN_ID_TESLA:
            if (!TickTime(*stats, kOp, id, level, &tick)) return 0.0f;
            // With e = 10 and a tick of 0.5 this gives 26; laser and flame would give 20.
            return 1.3f * e / tick;
        case StaticValue::GUN_ID_FIRE_BALL: {
            auto ball = AsKind<SO_GunFireBallStats>(*stats, kOp, id, level, "SO_GunFireBallStats");
            // The null test comes first, so the short-circuit keeps a wrong stats kind from being
            // dereferenced.
            if (!ball || !ValidDivisor(ball->BulletSpeed(), "_bulletSpeed", kOp, id, level) ||
                !ValidDivisor(ball->TimeApplyDamage(), "_timeApplyDamage", kOp, id, level))
                return 0.0f;
            // With a = 1, e = 10, speed 4 and tick 0.25: 10 * 0.5 / 0.25 = 20. A faster bullet
            // therefore lowers the result.
            return a * e * (2.0f / ball->BulletSpeed()) / ball->TimeApplyDamage();
        }
        case StaticValue::GUN_ID_KAME_POWER: {
            auto kame = AsKind<SO_GunKamePowerStats>(*stats, kOp, id, level, "SO_GunKamePowerStats");
            if (!kame || !ValidDivisor(kame->ChargeTime(), "_chargeTime", kOp, id, level)) return 0.0f;
            // With e = 10, a = 2 and a charge time of 1.5 this gives 10.
            return 0.75f * e * a / kame->ChargeTime();
        }
        default: return e * a;
    }
}

WeaponStatsGrade _StaticGunData::GetGradeDamage(float v) {
    if (v >= 40.0f) return WeaponStatsGrade::Grade_SS;
    if (v >= 25.0f) return WeaponStatsGrade::Grade_S;
    if (v >= 10.0f) return WeaponStatsGrade::Grade_A;
    if (v >= 3.5f) return WeaponStatsGrade::Grade_B;
    return WeaponStatsGrade::Grade_C;
}

WeaponStatsGrade _StaticGunData::GetGradeFireRate(float v) {
    if (v >= 6.5f) return WeaponStatsGrade::Grade_SS;
    if (v >= 5.0f) return WeaponStatsGrade::Grade_S;
    if (v >= 2.2f) return WeaponStatsGrade::Grade_A;
    if (v >= 1.0f) return WeaponStatsGrade::Grade_B;
    return WeaponStatsGrade::Grade_C;
}

WeaponStatsGrade _StaticGunData::GetGradeCritRate(float v) {
    if (v >= 20.0f) return WeaponStatsGrade::Grade_SS;
    if (v >= 15.0f) return WeaponStatsGrade::Grade_S;
    if (v >= 10.0f) return WeaponStatsGrade::Grade_A;
    if (v >= 5.0f) return WeaponStatsGrade::Grade_B;
    return WeaponStatsGrade::Grade_C;
}

WeaponStatsGrade _StaticGunData::GetGradeCritDamage(float v) {
    // The only exclusive bound in this file's grades: a bonus of exactly 100 is Grade_S.
    if (v > 100.0f) return WeaponStatsGrade::Grade_SS;
    if (v >= 80.0f) return WeaponStatsGrade::Grade_S;
    if (v >= 60.0f) return WeaponStatsGrade::Grade_A;
    if (v >= 50.0f) return WeaponStatsGrade::Grade_B;
    return WeaponStatsGrade::Grade_C;
}

void _StaticGunData::SortByKindAndIndex() {
    // Works on a full copy, since the table is emptied before it is refilled; the pair's key is
    // non-const so that sorting can move entries.
    std::vector<std::pair<int, StaticGunData>> entries(begin(), end());
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        // The kind outranks the index: a normal gun with index 8 still precedes a special gun with
        // index 0.
        if (a.second.isSpecialGun != b.second.isSpecialGun) return !a.second.isSpecialGun;
        return a.second.index < b.second.index;
    });
    Clear();
    // Refilling in sorted order has an effect only as long as Dictionary iterates in insertion
    // order.
    for (auto& [id, data] : entries) Set(id, std::move(data));
}
