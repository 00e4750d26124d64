/*
 * Reads the submarine boss's bullet, rocket, marine and gore numbers, normal and rage, after the
 * base fields.
 */
#include "data/SO_BossSubmarineStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

void SO_BossSubmarineStats::ReadFields(const Json& j) {
    // The base part comes first as in the other kinds; FromJson needs the health it reads.
    SO_BaseUnitStats::ReadFields(j);
    ReadField(j, "_numberOfBullet", _numberOfBullet);
    ReadField(j, "_numberOfRocket", _numberOfRocket);
    ReadField(j, "_timeDelayRocket", _timeDelayRocket);
    ReadField(j, "_rocketSpeed", _rocketSpeed);
    ReadField(j, "_rocketDamage", _rocketDamage);
    ReadField(j, "_numberOfMarine", _numberOfMarine);
    ReadField(j, "_timeDelaySpawnMarine", _timeDelaySpawnMarine);
    ReadField(j, "_marineLevel", _marineLevel);
    ReadField(j, "_goreDamage", _goreDamage);
    // Rage keys are separate values, not derived from the normal ones read above.
    ReadField(j, "_rageNumberOfRocket", _rageNumberOfRocket);
    ReadField(j, "_rageRocketDamage", _rageRocketDamage);
    ReadField(j, "_rageRocketSpeed", _rageRocketSpeed);
    ReadField(j, "_rageNumberOfMarine", _rageNumberOfMarine);
    ReadField(j, "_rageMarineLevel", _rageMarineLevel);
    ReadField(j, "_rageGoreDamage", _rageGoreDamage);
}
