/*
 * Reads the professor boss's satellite, pulse and enemy spawn numbers after the base fields.
 */
#include "data/SO_BossProfessorStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

void SO_BossProfessorStats::ReadFields(const Json& j) {
    // Without this call health would stay 0 and FromJson would refuse the asset.
    SO_BaseUnitStats::ReadFields(j);
    ReadField(j, "_satelliteHp", _satelliteHp);
    ReadField(j, "_rotateSpeed", _rotateSpeed);
    ReadField(j, "_shootDuration", _shootDuration);
    ReadField(j, "_energyPulseDamage", _energyPulseDamage);
    ReadField(j, "_numberEnemySpawn", _numberEnemySpawn);
    ReadField(j, "_enemyMinLevel", _enemyMinLevel);
    ReadField(j, "_enemyMaxLevel", _enemyMaxLevel);
}
