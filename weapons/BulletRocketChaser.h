#pragma once
// The Rocket Chaser's rocket: rises to its ready point, then chases the
// nearest enemy within 15 units and explodes with a splash.
#include <array>
#include <vector>

#include "battle/BaseBullet.h"
#include "engine/physics/LayerMask.h"
#include "weapons/BulletFields.h"

class BulletRocketChaser : public BaseBullet {
public:
    static constexpr size_t kMaxVictims = 10;
    static constexpr float kChaseRange = 15;
    static constexpr float kRiseTime = 0.2f;

    float turnSpeed = 50;
    engine::LayerMask layerVictim;
    engine::Vector2 readyPosition;
    bool isReady = false;
    bool isPreparing = false;
    bool isFacingRight = true;
    std::array<engine::Collider2D*, kMaxVictims> victims{};

    static void DeclareFields(engine::Fields<BulletRocketChaser>& f) {
        DeclareBulletFields(f);
        f.Add("turnSpeed", &BulletRocketChaser::turnSpeed).Add("layerVictim", &BulletRocketChaser::layerVictim);
    }
    const char* TypeName() const override { return "BulletRocketChaser"; }

    void Move() override;
    void SpawnHitEffect() override;
    void Deactive() override;
    void Active(const AttackData& attackData, engine::Transform* releasePoint, engine::Vector2 readyPosition,
                float moveSpeed, engine::Transform* parent);
    using BaseBullet::Active;
    BaseUnit* GetNearestEnemy();
    // The rise is over: the rocket picks its target.
    void OnReady();

protected:
    void OnHit(engine::Collider2D* other) override;

private:
    std::vector<BaseUnit*> units_;
};
