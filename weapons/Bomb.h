#pragma once
// The enemy bomber's bomb: pushed off in a random direction, tumbling under
// gravity; it hits the hero through the base contact and explodes on any
// contact.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class Bomb : public BaseBullet {
public:
    static constexpr float kPush = 1000;
    static constexpr float kTorque = 250;

    static void DeclareFields(engine::Fields<Bomb>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "Bomb"; }

    void Move() override {}
    void TrackingDeactive() override;
    void SpawnHitEffect() override;
    void Active(const AttackData* attackData, engine::Transform* releasePoint, float moveSpeed,
                engine::Transform* parent) override;
    void Deactive() override;
};
