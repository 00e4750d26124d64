#pragma once
// Per-level stat asset of the flame-thrower soldier: its flame's tick and the slow on its victim.
#include "data/SO_BaseUnitStats.h"

class SO_EnemyFireStats : public SO_BaseUnitStats {
public:
    float TimeApplyDamage() const { return _timeApplyDamage; }
    float SlowPercent() const { return _slowPercent; }
    const char* AssetType() const override { return "SO_EnemyFireStats"; }

protected:
    void ReadFields(const Json& j) override;

    float _timeApplyDamage = 0;  // seconds between flame damage ticks
    float _slowPercent = 0;      // move-speed slow on the victim, percent
};
