/*
 * Replaces only the hit effect and the put-away of the base projectile; flight and damage stay
 * with BaseBullet.
 */
#pragma once
// The Megatron boss's shot: a heavy blast.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletBossMegatron : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletBossMegatron>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletBossMegatron"; }
    void SpawnHitEffect() override;
    void Deactive() override;
};
