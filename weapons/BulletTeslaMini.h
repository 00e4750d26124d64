#pragma once
// The Tesla Mini's bolt; the gun may put a stun on its record.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletTeslaMini : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletTeslaMini>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletTeslaMini"; }
    void SpawnHitEffect() override;
    void Deactive() override;
};
