/*
 * Reads the venom boss's shooting and laser numbers, normal and rage, after the base fields.
 */
#include "data/SO_BossVenomStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

void SO_BossVenomStats::ReadFields(const Json& j) {
    // Health comes from here; FromJson refuses the asset if it stays 0.
    SO_BaseUnitStats::ReadFields(j);
    ReadField(j, "_shootTimes", _shootTimes);
    ReadField(j, "_delayShootTime", _delayShootTime);
    ReadField(j, "_laserDamage", _laserDamage);
    ReadField(j, "_rageLaserDamage", _rageLaserDamage);
    ReadField(j, "_rageShootTimes", _rageShootTimes);
    ReadField(j, "_rageDamage", _rageDamage);
    ReadField(j, "_rageBulletSpeed", _rageBulletSpeed);
}
