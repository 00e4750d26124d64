#pragma once
// Per-level stat asset of the sniper; its knife strikes with the live damage.
#include "data/SO_BaseUnitStats.h"

class SO_EnemySniperStats : public SO_BaseUnitStats {
public:
    float KnifeDamage() const { return _knifeDamage; }
    float KnifeAttackTimePerSecond() const { return _knifeAttackTimePerSecond; }
    const char* AssetType() const override { return "SO_EnemySniperStats"; }

protected:
    void ReadFields(const Json& j) override;

    float _knifeDamage = 0;
    float _knifeAttackTimePerSecond = 0;  // knife strikes per second
};
