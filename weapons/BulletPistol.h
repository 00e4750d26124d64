/*
 * Leaves flight, contact and hit effect to BaseBullet; only the put-away differs, for the bullet's
 * own pool.
 */
#pragma once
// An enemy pistol's bullet.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletPistol : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletPistol>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletPistol"; }
    void Deactive() override;
};
