#pragma once
// The Bullpup's bullet, also its cross volley.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletBullpup : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletBullpup>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletBullpup"; }
    void Deactive() override;
};
