/*
 * Keeps a unit's current stats, copied from a shared read-only asset and then changed one at a
 * time by StatsType. FieldOf maps a type to its member, and the adjusting, setting and reading
 * methods all go through it.
 */
#include "battle/UnitStats.h"

#include <algorithm>
#include <limits>

float UnitStats::AttackRate() const {
    // No attacks per second means an endless wait, which also avoids dividing by zero; 2 per
    // second gives 0.5.
    if (attackTimePerSecond <= 0) return std::numeric_limits<float>::infinity();
    return 1.0f / attackTimePerSecond;
}

void UnitStats::Init(std::shared_ptr<const SO_BaseUnitStats> asset) {
    baseStats = std::move(asset);
    ResetToBaseStats();
    // ResetToBaseStats leaves hp alone, so it is filled here, after maxHp is known.
    hp = maxHp;
}

void UnitStats::ResetToBaseStats() {
    if (!baseStats) {
        // The asset's loader has logged the path; the unit lives on, harmless.
        maxHp = 1;
        damage = 0;
        attackTimePerSecond = 0;
        criticalRate = 0;
        criticalDamageBonus = 0;
        moveSpeed = kMinMoveSpeed;
        return;
    }
    maxHp = baseStats->HP();
    damage = baseStats->Damage();
    attackTimePerSecond = baseStats->AttackTimePerSecond();
    criticalRate = baseStats->CriticalRate();
    criticalDamageBonus = baseStats->CriticalDamageBonus();
    moveSpeed = baseStats->MoveSpeed();
}

namespace {
float* FieldOf(UnitStats& s, StatsType type) {
    switch (type) {
        case StatsType::Damage: return &s.damage;
        case StatsType::Hp: return &s.hp;
        case StatsType::MaxHp: return &s.maxHp;
        case StatsType::MoveSpeed: return &s.moveSpeed;
        case StatsType::AttackTimePerSecond: return &s.attackTimePerSecond;
        case StatsType::CriticalRate: return &s.criticalRate;
        case StatsType::CriticalDamageBonus: return &s.criticalDamageBonus;
    }
    // Reached only by a value outside the enum; callers treat nullptr as nothing to do.
    return nullptr;
}
}  // namespace

void UnitStats::AdjustStats(float value, StatsType type) {
    float* field = FieldOf(*this, type);
    if (!field) return;
    // Hp 10 adjusted by -25 ends at 0, while move speed stops at kMinMoveSpeed.
    const float floor = type == StatsType::MoveSpeed ? kMinMoveSpeed : 0.0f;
    *field = std::max(*field + value, floor);
}

// Writes the value as given, without the floor AdjustStats applies.
void UnitStats::SetStats(float value, StatsType type) {
    if (float* field = FieldOf(*this, type)) *field = value;
}

float UnitStats::Get(StatsType type) const {
    // The const_cast lets FieldOf serve this const method too; the field is only read.
    if (float* field = FieldOf(const_cast<UnitStats&>(*this), type)) return *field;
    return 0;
}
