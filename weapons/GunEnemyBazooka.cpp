#include "weapons/GunEnemyBazooka.h"

#include "battle/BaseUnit.h"

REGISTER_COMPONENT(GunEnemyBazooka)

void GunEnemyBazooka::Attack(BaseUnit* attacker, BaseUnit* target) {
    BaseGunEnemy::Attack(attacker, target);
    BaseBullet* rocket = Launch(attacker);
    if (!rocket) return;
    // A target that died or left meanwhile: the rocket flies straight on.
    if (target && !target->isDead)
        rocket->SetTarget(target->BodyCenterPoint());
    else
        rocket->SetTarget(nullptr);
}
