/*
 * Builds the record of a hit and tells whether its attacker still counts, treating an attacker
 * that no longer exists like a dead one.
 */
#include "battle/AttackData.h"

#include "battle/BaseUnit.h"

// isObstacleBlast is not a parameter: it stays false until the maker of a blast sets it.
AttackData::AttackData(BaseUnit* attacker_, float damage_, float radiusDealDamage_, bool isCritical_,
                       WeaponType weapon_, int weaponId_, DebuffList debuffs_)
    : attacker(attacker_),
      weapon(weapon_),
      debuffs(debuffs_),
      damage(damage_),
      radiusDealDamage(radiusDealDamage_),
      isCritical(isCritical_),
      weaponId(weaponId_) {}

bool AttackData::IsAttackerDead() const {
    BaseUnit* unit = attacker.get();
    return unit == nullptr || unit->isDead;
}
