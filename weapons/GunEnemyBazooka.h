#pragma once
// An enemy bazooka: one rocket per shot, steering to the body centre of the
// shooter's target.
#include "weapons/BaseGunEnemy.h"

class GunEnemyBazooka : public BaseGunEnemy {
public:
    static void DeclareFields(engine::Fields<GunEnemyBazooka>& f) { BaseGunEnemy::DeclareFields(f); }
    const char* TypeName() const override { return "GunEnemyBazooka"; }
    void Attack(BaseUnit* attacker, BaseUnit* target) override;
};
