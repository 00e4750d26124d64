/*
 * Uses BaseBullet's flight, contact and hit effect as they are, and adds the return to its own
 * pool.
 */
#pragma once
// An enemy rifle's bullet.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletRifle : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletRifle>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletRifle"; }
    void Deactive() override;
};
