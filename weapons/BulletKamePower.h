#pragma once
// The charged energy ball: drawn at its charge's size, hurts the first unit
// it meets and flies through ground and walls.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletKamePower : public BaseBullet {
public:
    float percentCharge = 0;

    static void DeclareFields(engine::Fields<BulletKamePower>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletKamePower"; }
    void SpawnHitEffect() override;
    void Deactive() override;
    virtual void Active(const AttackData& attackData, engine::Transform* releasePoint, float moveSpeed,
                        float percentCharge, engine::Transform* parent);
    using BaseBullet::Active;

protected:
    void OnHit(engine::Collider2D* other) override;
};
