/*
 * Runs the base attack first, then launches one pistol round.
 */
#include "weapons/GunEnemyPistol.h"

REGISTER_COMPONENT(GunEnemyPistol)

void GunEnemyPistol::Attack(BaseUnit* attacker, BaseUnit* target) {
    BaseGunEnemy::Attack(attacker, target);
    Launch(attacker);
}
