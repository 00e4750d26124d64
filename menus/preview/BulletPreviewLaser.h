#pragma once
// The Laser gun's beam in the weapon preview: the battle's beam (same cast,
// same noise line), whose tick only tells the dummy it is in the way.
#include "weapons/LaserByGun.h"

class BulletPreviewLaser : public LaserByGun {
public:
    float timeApplyDamage = 0.1f;  // the gun's stat asset sets it

    static void DeclareFields(engine::Fields<BulletPreviewLaser>& f) {
        LaserByGun::DeclareFields(f);
        f.Add("timeApplyDamage", &BulletPreviewLaser::timeApplyDamage);
    }
    const char* TypeName() const override { return "BulletPreviewLaser"; }

    void LateUpdate() override;

protected:
    void PreviewTick();
};
