/*
 * Adds shot counts, laser damage and rage numbers to the base unit stats.
 */
#pragma once
// Per-level stat asset of the venom boss.
#include "data/SO_BaseUnitStats.h"

class SO_BossVenomStats : public SO_BaseUnitStats {
public:
    int ShootTimes() const { return _shootTimes; }
    float DelayShootTime() const { return _delayShootTime; }
    float LaserDamage() const { return _laserDamage; }
    float RageLaserDamage() const { return _rageLaserDamage; }
    int RageShootTimes() const { return _rageShootTimes; }
    // This and RageBulletSpeed have no normal partner in this class; the base class has Damage and
    // BulletSpeed.
    float RageDamage() const { return _rageDamage; }
    float RageBulletSpeed() const { return _rageBulletSpeed; }
    const char* AssetType() const override { return "SO_BossVenomStats"; }

protected:
    void ReadFields(const Json& j) override;

    int _shootTimes = 0;
    // Has no rage version, unlike the shot count and laser damage.
    float _delayShootTime = 0;
    float _laserDamage = 0;
    float _rageLaserDamage = 0;
    int _rageShootTimes = 0;
    float _rageDamage = 0;
    float _rageBulletSpeed = 0;
};
