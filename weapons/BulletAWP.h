#pragma once
// The AWP's bullet: pierces. Each unit it passes takes the shot's damage reduced in turn
// by 0, 15 and 30 % (100 %, 85 %, 59.5 %); the third is the last. Ground
// and walls don't stop it, they only show an impact.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletAWP : public BaseBullet {
public:
    static constexpr int kMaxVictims = 3;
    int hitEnemies = 0;

    static void DeclareFields(engine::Fields<BulletAWP>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "BulletAWP"; }
    void SpawnHitEffect() override;
    void Active(const AttackData* attackData, engine::Transform* releasePoint, float moveSpeed,
                engine::Transform* parent) override;
    void Deactive() override;

protected:
    void OnHit(engine::Collider2D* other) override;
    // Each kind goes back to its own pool.
    virtual void StoreInPool();
};
