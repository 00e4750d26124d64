/*
 * Adds bullet, rocket, marine and gore numbers to the base unit stats, with a second group for
 * rage. Callers choose the group; the class holds no state about the fight.
 */
#pragma once
// Per-level stat asset of the submarine boss.
#include "data/SO_BaseUnitStats.h"

class SO_BossSubmarineStats : public SO_BaseUnitStats {
public:
    int NumberOfBullet() const { return _numberOfBullet; }
    int NumberOfRocket() const { return _numberOfRocket; }
    float TimeDelayRocket() const { return _timeDelayRocket; }
    float RocketSpeed() const { return _rocketSpeed; }
    float RocketDamage() const { return _rocketDamage; }
    int NumberOfMarine() const { return _numberOfMarine; }
    float TimeDelaySpawnMarine() const { return _timeDelaySpawnMarine; }
    int MarineLevel() const { return _marineLevel; }
    float GoreDamage() const { return _goreDamage; }
    // Rage replaces six numbers: rocket count, damage and speed, marine count and level, and gore
    // damage. The bullet count and both delays have no rage version, so the normal ones are all
    // there is.
    int RageNumberOfRocket() const { return _rageNumberOfRocket; }
    float RageRocketDamage() const { return _rageRocketDamage; }
    float RageRocketSpeed() const { return _rageRocketSpeed; }
    int RageNumberOfMarine() const { return _rageNumberOfMarine; }
    int RageMarineLevel() const { return _rageMarineLevel; }
    float RageGoreDamage() const { return _rageGoreDamage; }
    // Keep equal to the name in the kinds table of SO_BaseUnitStats.cpp.
    const char* AssetType() const override { return "SO_BossSubmarineStats"; }

protected:
    void ReadFields(const Json& j) override;

    int _numberOfBullet = 0;
    int _numberOfRocket = 0;
    float _timeDelayRocket = 0;
    float _rocketSpeed = 0;
    float _rocketDamage = 0;
    int _numberOfMarine = 0;
    float _timeDelaySpawnMarine = 0;
    int _marineLevel = 0;
    // The tank boss has a field of the same name, but the two classes share only the base, so
    // neither affects the other.
    float _goreDamage = 0;
    int _rageNumberOfRocket = 0;
    float _rageRocketDamage = 0;
    float _rageRocketSpeed = 0;
    int _rageNumberOfMarine = 0;
    int _rageMarineLevel = 0;
    float _rageGoreDamage = 0;
};
