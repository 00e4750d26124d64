/*
 * Sets a thrown stone's break to medium debris and a 0.15 shake lasting 0.35.
 */
#pragma once
// The stone the ape boss's throw.
#include "weapons/BulletFields.h"
#include "weapons/ThrownStone.h"

class StoneBossMonkey : public ThrownStone {
public:
    static void DeclareFields(engine::Fields<StoneBossMonkey>& f) {
        DeclareBulletFields(f);
        // The base stone declares no fields of its own, so its moving sound is registered here.
        f.Add("soundMoving", &ThrownStone::soundMoving);
    }
    const char* TypeName() const override { return "StoneBossMonkey"; }

protected:
    EffectObjectName HitParticles() const override { return EffectObjectName::StoneBrokenMedium; }
    float ShakeAmount() const override { return 0.15f; }
    float ShakeDuration() const override { return 0.35f; }
    void StoreInPool() override;
};
