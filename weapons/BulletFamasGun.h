#pragma once
// The Famas's bullet, also its cross volley.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletFamasGun : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletFamasGun>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletFamasGun"; }
    void Deactive() override;
};
