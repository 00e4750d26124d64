#pragma once
// The Fire Ball gun's ball: grows from 1 to 2 as it flies, passes through
// enemies and hurts those inside it each tick with the shot's record, until
// it has flown its range.
#include <vector>

#include "battle/BaseBullet.h"
#include "battle/BaseUnit.h"
#include "weapons/BulletFields.h"

class FireBall : public BaseBullet {
public:
    static constexpr float kOutOfScreenMargin = 1;
    static constexpr float kMaxScale = 2;

    float distance = 0;
    engine::Vector2 startPoint;
    float timeApplyDamage = 0;
    float timerDamage = 0;
    std::vector<engine::Ref<BaseUnit>> victims;

    static void DeclareFields(engine::Fields<FireBall>& f) { DeclareBulletFields(f); }
    const char* TypeName() const override { return "FireBall"; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override { ApplyDamage(); }
    void TrackingDeactive() override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void Deactive() override;

    void Active(const AttackData& attackData, engine::Transform* releasePoint, float moveSpeed, float timeApplyDamage,
                float distance, engine::Transform* parent);
    using BaseBullet::Active;
    void ApplyDamage();
    // One frame of growth: the scale steps straight toward (2, 2, 2) by at
    // most 2 x frame time while its x is at most 2.
    static void Grow(engine::Transform* t);

protected:
    void OnHit(engine::Collider2D* other) override;
};
