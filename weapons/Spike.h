#pragma once
// A spike of the ape boss's rain: appears at its place, hangs still for a
// second, then falls along its own down axis. Any contact ends it (the hero
// takes the hit, which the boss hears of); every way a spike ends counts
// back to the trap, so a rain always finishes.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class Spike : public BaseBullet {
public:
    static constexpr float kHangTime = 1.0f;

    bool isReady = false;

    static void DeclareFields(engine::Fields<Spike>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "Spike"; }

    void Activate(const AttackData& data, engine::Vector2 position, float dropSpeed);
    void ReadyDrop() { isReady = true; }
    void Move() override;
    void Deactive() override;

protected:
    void OnHit(engine::Collider2D* other) override;
    void SpawnHitEffect() override;
};
