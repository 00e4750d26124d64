#pragma once
// A unit's live numbers, filled from its per-level stat asset and changed by
// damage, healing, modifiers and skills. Health and damage are tenths of what
// the player sees.
#include <memory>

#include "data/SO_BaseUnitStats.h"
#include "data/StatsType.h"

class UnitStats {
public:
    float damage = 0;
    float hp = 0;
    float maxHp = 0;
    float moveSpeed = 0;
    float attackTimePerSecond = 0;
    float criticalRate = 0;         // percent
    float criticalDamageBonus = 0;  // percent
    std::shared_ptr<const SO_BaseUnitStats> baseStats;

    static constexpr float kMinMoveSpeed = 0.2f;

    float Damage() const { return damage; }
    float HP() const { return hp; }
    float MaxHp() const { return maxHp; }
    float MoveSpeed() const { return moveSpeed; }
    float AttackTimePerSecond() const { return attackTimePerSecond; }
    float CriticalRate() const { return criticalRate; }
    float CriticalDamageBonus() const { return criticalDamageBonus; }
    // Seconds between attacks; infinite when the unit does not attack.
    float AttackRate() const;

    // Keeps the asset, copies its numbers and sets full health. A missing
    // asset leaves a neutral living unit (1 health, nothing else).
    void Init(std::shared_ptr<const SO_BaseUnitStats> asset);
    // The asset's numbers again; hp is left alone.
    void ResetToBaseStats();
    // Adds value to a stat, floored at 0 (move speed at kMinMoveSpeed).
    void AdjustStats(float value, StatsType type);
    // Sets a stat, with no floor.
    void SetStats(float value, StatsType type);
    float Get(StatsType type) const;
};
