#pragma once
// The stand-alone form of a modifier: a value for one stat that computes its
// amount from the current and the base stat.
#include "battle/ModifierType.h"
#include "data/StatsType.h"

class BaseModifier {
public:
    BaseModifier(float value, StatsType stats) : value_(value), stats_(stats) {}
    virtual ~BaseModifier() = default;

    float Value() const { return value_; }
    void SetValue(float v) { value_ = v; }
    StatsType Stats() const { return stats_; }
    void SetStats(StatsType s) { stats_ = s; }
    virtual ModifierType Type() const = 0;

    virtual int Priority() const = 0;
    virtual float GetModStatsValue(float stats, float baseStats) const = 0;

private:
    float value_;
    StatsType stats_;
};
