/*
 * Adds satellite, shooting, energy pulse and enemy spawn numbers to the base unit stats.
 */
#pragma once
// Per-level stat asset of the professor boss.
#include "data/SO_BaseUnitStats.h"

class SO_BossProfessorStats : public SO_BaseUnitStats {
public:
    float SatelliteHp() const { return _satelliteHp; }
    float RotateSpeed() const { return _rotateSpeed; }
    float ShootDuration() const { return _shootDuration; }
    float EnergyPulseDamage() const { return _energyPulseDamage; }
    // Stored and read as a whole number but handed out as a float: 3 comes back as 3.0f, so a
    // caller that counts with it converts it back.
    float NumberEnemySpawn() const { return static_cast<float>(_numberEnemySpawn); }
    // The two levels are returned as read; nothing in this class orders or clamps them.
    int EnemyMinLevel() const { return _enemyMinLevel; }
    int EnemyMaxLevel() const { return _enemyMaxLevel; }
    const char* AssetType() const override { return "SO_BossProfessorStats"; }

protected:
    void ReadFields(const Json& j) override;

    float _satelliteHp = 0;
    float _rotateSpeed = 0;
    float _shootDuration = 0;
    float _energyPulseDamage = 0;
    int _numberEnemySpawn = 0;
    int _enemyMinLevel = 0;
    int _enemyMaxLevel = 0;
};
