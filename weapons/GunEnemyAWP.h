#pragma once
// The sniper's rifle: one sniper round per shot, and the red sight line the
// sniper shows while it has a target.
#include "weapons/BaseGunEnemy.h"
#include "weapons/SniperLaser.h"

class GunEnemyAWP : public BaseGunEnemy {
public:
    engine::Ref<SniperLaser> laserAim;

    static void DeclareFields(engine::Fields<GunEnemyAWP>& f) {
        BaseGunEnemy::DeclareFields(f);
        f.Add("laserAim", &GunEnemyAWP::laserAim);
    }
    const char* TypeName() const override { return "GunEnemyAWP"; }
    void Attack(BaseUnit* attacker, BaseUnit* target) override;
    void ActiveLaserAim(bool isActive);
};
