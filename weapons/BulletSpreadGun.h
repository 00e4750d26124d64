#pragma once
// One bullet of the Spread gun's fan.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletSpreadGun : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletSpreadGun>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletSpreadGun"; }
    void Deactive() override;
};
