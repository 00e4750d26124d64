/*
 * Extends the projectile-unit stats with a speed and a count per shot, which stay 0 unless
 * ReadFields finds them in the asset.
 */
#pragma once
// Per-level stat asset of the helicopter.
#include "data/SO_EnemyHasProjectileStats.h"

class SO_EnemyHelicopterStats : public SO_EnemyHasProjectileStats {
public:
    float ProjectileSpeed() const { return _projectileSpeed; }
    int NumberOfProjectilePerShot() const { return _numberOfProjectilePerShot; }
    const char* AssetType() const override { return "SO_EnemyHelicopterStats"; }

protected:
    void ReadFields(const Json& j) override;

    float _projectileSpeed = 0;
    int _numberOfProjectilePerShot = 0;
};
