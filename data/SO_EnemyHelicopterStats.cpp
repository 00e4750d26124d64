/*
 * Reads helicopter stats through three levels: the projectile fields, which first read the base
 * unit's, then its speed and shot count.
 */
#include "data/SO_EnemyHelicopterStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

void SO_EnemyHelicopterStats::ReadFields(const Json& j) {
    SO_EnemyHasProjectileStats::ReadFields(j);
    ReadField(j, "_projectileSpeed", _projectileSpeed);
    ReadField(j, "_numberOfProjectilePerShot", _numberOfProjectilePerShot);
}
