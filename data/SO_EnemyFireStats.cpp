/*
 * Fills the flame soldier's stats from JSON: the base unit fields, then its own two numbers.
 */
#include "data/SO_EnemyFireStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

void SO_EnemyFireStats::ReadFields(const Json& j) {
    SO_BaseUnitStats::ReadFields(j);
    ReadField(j, "_timeApplyDamage", _timeApplyDamage);
    ReadField(j, "_slowPercent", _slowPercent);
}
