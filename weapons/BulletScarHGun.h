#pragma once
// The Scar-H's bullet: a small blast on impact.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletScarHGun : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletScarHGun>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletScarHGun"; }
    void SpawnHitEffect() override;
    void Deactive() override;
};
