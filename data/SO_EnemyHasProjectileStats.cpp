/*
 * Adds projectile damage and radius to the base unit fields; an absent field keeps its zero
 * default.
 */
#include "data/SO_EnemyHasProjectileStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

void SO_EnemyHasProjectileStats::ReadFields(const Json& j) {
    SO_BaseUnitStats::ReadFields(j);
    ReadField(j, "_projectileDamage", _projectileDamage);
    ReadField(j, "_projectileDamageRadius", _projectileDamageRadius);
}
