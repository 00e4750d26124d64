#pragma once
// The spider's shot: weaves on a sine path and hurts only the hero; walls and
// enemies don't stop it.
#include "battle/BaseBullet.h"
#include "weapons/BulletFields.h"

class BulletSpider : public BaseBullet {
public:
    float amplitude = 0.5f;
    float rate = 0.5f;
    engine::Vector3 startPos;

    static void DeclareFields(engine::Fields<BulletSpider>& f) {
        DeclareBulletFields(f);
        f.Add("amplitude", &BulletSpider::amplitude).Add("rate", &BulletSpider::rate);
    }
    const char* TypeName() const override { return "BulletSpider"; }
    void Move() override;
    void Active(const AttackData* attackData, engine::Transform* releasePoint, float moveSpeed,
                engine::Transform* parent) override;
    void Deactive() override;

protected:
    void OnHit(engine::Collider2D* other) override;
};
