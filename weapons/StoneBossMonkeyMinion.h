/*
 * Sets a thrown stone's break to small debris and a 0.1 shake lasting 0.2.
 */
#pragma once
// The stone a minion ape's throw.
#include "weapons/BulletFields.h"
#include "weapons/ThrownStone.h"

class StoneBossMonkeyMinion : public ThrownStone {
public:
    static void DeclareFields(engine::Fields<StoneBossMonkeyMinion>& f) {
        DeclareBulletFields(f);
        // Registered here because the base stone, which owns this sound, declares no fields of its
        // own.
        f.Add("soundMoving", &ThrownStone::soundMoving);
    }
    const char* TypeName() const override { return "StoneBossMonkeyMinion"; }

protected:
    EffectObjectName HitParticles() const override { return EffectObjectName::StoneBrokenSmall; }
    float ShakeAmount() const override { return 0.1f; }
    float ShakeDuration() const override { return 0.2f; }
    void StoreInPool() override;
};
