#pragma once
// The shotgun blast: passes through everything within its range and hurts
// each unit it touches; put away after `distance` units, hit or not.
#include "battle/BaseBullet.h"
#include "engine/core/Math.h"
#include "weapons/BulletFields.h"

class BulletShotgun : public BaseBullet {
public:
    float distance = 0;
    engine::Vector2 startPoint;

    static void DeclareFields(engine::Fields<BulletShotgun>& f) {
        DeclareBulletFields(f);
        f.Add("distance", &BulletShotgun::distance);
    }
    const char* TypeName() const override { return "BulletShotgun"; }
    void Awake() override;
    void TrackingDeactive() override;
    void SpawnHitEffect() override {}
    void Active(const AttackData* attackData, engine::Transform* releasePoint, float moveSpeed,
                engine::Transform* parent) override;
    void Deactive() override;

protected:
    void OnHit(engine::Collider2D* other) override;
};
