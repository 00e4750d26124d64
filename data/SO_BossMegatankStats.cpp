/*
 * Reads the tank boss's own numbers on top of the base ones.
 */
#include "data/SO_BossMegatankStats.h"

#include "data/StatAssetCache.h"

using statasset::ReadField;

void SO_BossMegatankStats::ReadFields(const Json& j) {
    // Needed because FromJson checks health after this method: without the base call `_hp` would
    // stay 0 and the asset would be refused.
    SO_BaseUnitStats::ReadFields(j);
    ReadField(j, "_plasmaDuration", _plasmaDuration);
    ReadField(j, "_rocketDamage", _rocketDamage);
    ReadField(j, "_rocketRadius", _rocketRadius);
    ReadField(j, "_goreDamage", _goreDamage);
    ReadField(j, "_rageGunDamage", _rageGunDamage);
    ReadField(j, "_rageRocketDamage", _rageRocketDamage);
    ReadField(j, "_rageGoreDamage", _rageGoreDamage);
    ReadField(j, "_rageAttackTimeSecond", _rageAttackTimeSecond);
    ReadField(j, "_rageBulletSpeed", _rageBulletSpeed);
}
