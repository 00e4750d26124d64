#pragma once
// An enemy tank's shell: explodes and shakes the view.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletTank : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletTank>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletTank"; }
    void SpawnHitEffect() override;
    void Deactive() override;
};
