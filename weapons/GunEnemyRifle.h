#pragma once
// The rifle soldier's gun: one rifle round per shot.
#include "weapons/BaseGunEnemy.h"

class GunEnemyRifle : public BaseGunEnemy {
public:
    static void DeclareFields(engine::Fields<GunEnemyRifle>& f) { BaseGunEnemy::DeclareFields(f); }
    const char* TypeName() const override { return "GunEnemyRifle"; }
    void Attack(BaseUnit* attacker, BaseUnit* target) override;
};
