#pragma once
// Per-level stat asset of units that throw or drop a projectile (general, grenadier, bomber).
#include "data/SO_BaseUnitStats.h"

class SO_EnemyHasProjectileStats : public SO_BaseUnitStats {
public:
    float ProjectileDamage() const { return _projectileDamage; }
    float ProjectileDamageRadius() const { return _projectileDamageRadius; }
    const char* AssetType() const override { return "SO_EnemyHasProjectileStats"; }

protected:
    void ReadFields(const Json& j) override;

    float _projectileDamage = 0;
    float _projectileDamageRadius = 0;
};
