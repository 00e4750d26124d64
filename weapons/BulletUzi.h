#pragma once
// The Uzi's bullet, also its cross volley.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletUzi : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletUzi>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletUzi"; }
    void Deactive() override;
};
