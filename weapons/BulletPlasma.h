/*
 * Replaces the hit effect and the put-away of the base projectile; how it flies and hurts is left
 * to BaseBullet.
 */
#pragma once
// The Megatank's plasma: a heavy blast.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletPlasma : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletPlasma>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletPlasma"; }
    void SpawnHitEffect() override;
    void Deactive() override;
};
