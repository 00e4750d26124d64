#pragma once
// A support bomb (the bomb-rain skill's, the survival bomb run's): dropped
// above the view with a flat damage, it falls under gravity and on its first
// contact hurts every enemy collider within 2.5 units. Its template switches
// the out-of-screen test off (it starts above the top edge); below the
// bottom edge it is put away.
#include <array>

#include "battle/BaseBullet.h"
#include "engine/physics/LayerMask.h"
#include "weapons/BulletFields.h"

class BaseBombSupport : public BaseBullet {
public:
    static constexpr size_t kMaxVictims = 10;
    static constexpr float kRadius = 2.5f;

    engine::LayerMask layerVictim;
    float damage = 0;
    std::array<engine::Collider2D*, kMaxVictims> victims{};

    BaseBombSupport() {
        isDeactiveWhenOutScreen = true;
        lifeTime = 2;
    }
    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        DeclareBulletFields(f);
        f.Add("layerVictim", &BaseBombSupport::layerVictim);
    }
    const char* TypeName() const override { return "BaseBombSupport"; }

    void Move() override {}
    void TrackingDeactive() override;
    void SpawnHitEffect() override;
    virtual void Active(engine::Vector2 position, float damage, engine::Transform* parent);
    using BaseBullet::Active;
    void Explode();

protected:
    void OnHit(engine::Collider2D* other) override;
    // Upper floors the bomb falls through.
    virtual bool PassesThrough(engine::Collider2D*) const { return false; }
};
