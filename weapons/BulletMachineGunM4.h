#pragma once
// The M4's bullet, also its cross volley.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletMachineGunM4 : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletMachineGunM4>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletMachineGunM4"; }
    void Deactive() override;
};
