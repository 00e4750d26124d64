/*
 * Gives the base projectile its own hit effect and its own pool; flight and damage are left to
 * BaseBullet.
 */
#pragma once
// An enemy sniper's bullet.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletSniper : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletSniper>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletSniper"; }
    void SpawnHitEffect() override;
    void Deactive() override;
};
