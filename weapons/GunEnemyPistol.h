#pragma once
// An enemy pistol: one pistol round per shot.
#include "weapons/BaseGunEnemy.h"

class GunEnemyPistol : public BaseGunEnemy {
public:
    static void DeclareFields(engine::Fields<GunEnemyPistol>& f) { BaseGunEnemy::DeclareFields(f); }
    const char* TypeName() const override { return "GunEnemyPistol"; }
    void Attack(BaseUnit* attacker, BaseUnit* target) override;
};
