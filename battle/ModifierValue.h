/*
 * Gives its stored value whatever the stat and base are, with priority 1 against the 0 of
 * ModifierPercent.
 */
#pragma once
// A modifier worth a fixed amount.
#include "battle/BaseModifier.h"

class ModifierValue : public BaseModifier {
public:
    using BaseModifier::BaseModifier;
    ModifierType Type() const override { return ModifierType::AddPoint; }
    int Priority() const override { return 1; }
    float GetModStatsValue(float stats, float baseStats) const override { return Value(); }
};
