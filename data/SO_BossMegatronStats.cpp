/*
 * Reads the mech boss's two attack damages after the base fields, which FromJson validates.
 */
#include "data/SO_BossMegatronStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

void SO_BossMegatronStats::ReadFields(const Json& j) {
    SO_BaseUnitStats::ReadFields(j);
    ReadField(j, "_smashDamage", _smashDamage);
    ReadField(j, "_jumpDamage", _jumpDamage);
}
