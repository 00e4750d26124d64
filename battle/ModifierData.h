#pragma once
// A temporary change of a unit's stat (survival boosters, rage, slowing
// areas). Negative values lower the stat; for AddPercentBase the value is a
// fraction (0.15 = 15 %).
#include "battle/ModifierType.h"
#include "data/StatsType.h"

struct ModifierData {
    StatsType stats = StatsType::Damage;
    ModifierType type = ModifierType::AddPoint;
    float value = 0;

    ModifierData() = default;
    ModifierData(StatsType stats_, ModifierType type_, float value_) : stats(stats_), type(type_), value(value_) {}
    // Exact comparison: removing a modifier finds the entry added with the
    // very same values.
    bool operator==(const ModifierData&) const = default;
};
