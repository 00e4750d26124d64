/*
 * Behaves as the base projectile in flight and on contact; only the pool it returns to is its own.
 */
#pragma once
// The Venom boss's poison shot.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletPoisonBossVenom : public BaseBullet {
public:
    static void DeclareFields(engine::Fields<BulletPoisonBossVenom>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletPoisonBossVenom"; }
    void Deactive() override;
};
