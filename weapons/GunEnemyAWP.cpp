/*
 * Runs the base attack before launching one bullet; the sight line is switched separately, and a
 * missing laser is skipped.
 */
#include "weapons/GunEnemyAWP.h"

REGISTER_COMPONENT(GunEnemyAWP)

void GunEnemyAWP::Attack(BaseUnit* attacker, BaseUnit* target) {
    BaseGunEnemy::Attack(attacker, target);
    Launch(attacker);
}

void GunEnemyAWP::ActiveLaserAim(bool isActive) {
    if (SniperLaser* laser = laserAim.get()) laser->gameObject()->SetActive(isActive);
}
