#pragma once
// A modifier worth a fraction of the base stat.
#include "battle/BaseModifier.h"

class ModifierPercent : public BaseModifier {
public:
    using BaseModifier::BaseModifier;
    ModifierType Type() const override { return ModifierType::AddPercentBase; }
    int Priority() const override { return 0; }
    float GetModStatsValue(float stats, float baseStats) const override { return Value() * baseStats; }
};
