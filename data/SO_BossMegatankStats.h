/*
 * Adds plasma, rocket, gore and rage numbers to the base unit stats, read-only from outside once
 * loaded.
 */
#pragma once
// Per-level stat asset of the tank boss.
#include "data/SO_BaseUnitStats.h"

class SO_BossMegatankStats : public SO_BaseUnitStats {
public:
    float PlasmaDuration() const { return _plasmaDuration; }
    float RocketDamage() const { return _rocketDamage; }
    float RocketRadius() const { return _rocketRadius; }
    float GoreDamage() const { return _goreDamage; }
    // The rage values are stored beside the normal ones and the caller chooses between them. There
    // is no rage radius, only RocketRadius.
    float RageGunDamage() const { return _rageGunDamage; }
    float RageRocketDamage() const { return _rageRocketDamage; }
    float RageGoreDamage() const { return _rageGoreDamage; }
    float RageAttackTimeSecond() const { return _rageAttackTimeSecond; }
    float RageBulletSpeed() const { return _rageBulletSpeed; }
    // Matches this kind's name in the table of SO_BaseUnitStats.cpp, and is what LoadAs logs on a
    // mismatch.
    const char* AssetType() const override { return "SO_BossMegatankStats"; }

protected:
    void ReadFields(const Json& j) override;

    float _plasmaDuration = 0;
    float _rocketDamage = 0;
    float _rocketRadius = 0;
    float _goreDamage = 0;
    float _rageGunDamage = 0;
    float _rageRocketDamage = 0;
    float _rageGoreDamage = 0;
    float _rageAttackTimeSecond = 0;
    float _rageBulletSpeed = 0;
};
