/*
 * Launches one rifle round once the base attack has run.
 */
#include "weapons/GunEnemyRifle.h"

REGISTER_COMPONENT(GunEnemyRifle)

void GunEnemyRifle::Attack(BaseUnit* attacker, BaseUnit* target) {
    BaseGunEnemy::Attack(attacker, target);
    Launch(attacker);
}
