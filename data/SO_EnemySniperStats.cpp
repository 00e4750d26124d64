/*
 * Reads the base unit fields, then the knife numbers; a field of the wrong type throws.
 */
#include "data/SO_EnemySniperStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

void SO_EnemySniperStats::ReadFields(const Json& j) {
    SO_BaseUnitStats::ReadFields(j);
    ReadField(j, "_knifeDamage", _knifeDamage);
    ReadField(j, "_knifeAttackTimePerSecond", _knifeAttackTimePerSecond);
}
