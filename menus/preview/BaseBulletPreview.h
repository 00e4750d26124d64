#pragma once
// A bullet of the weapon preview: the battle's projectile (same flight along
// its right axis) whose contact only tells the dummy ("Enemy") it was hit,
// then shows its hit effect and goes back to its preview pool. The menu has
// no screen edges, so a miss is put away once it is `maxDistance` from where
// it left, instead of flying on for ever.
#include <string>

#include "battle/BaseBullet.h"
#include "battle/EffectObjectName.h"

class BaseBulletPreview : public BaseBullet {
public:
    std::string pool;  // the preview pool it goes back to (its kind's)
    EffectObjectName hitEffect = EffectObjectName::BulletImpactNormal;
    float maxDistance = 12;
    engine::Vector3 startPoint;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("pool", &BaseBulletPreview::pool)
            .Add("hitEffect", &BaseBulletPreview::hitEffect)
            .Add("maxDistance", &BaseBulletPreview::maxDistance);
    }
    const char* TypeName() const override { return "BaseBulletPreview"; }

    using BaseBullet::Active;
    virtual void Active(engine::Transform* firePoint, float speed, engine::Transform* parent);
    void Deactive() override;
    void TrackingDeactive() override;
    void SpawnHitEffect() override;

protected:
    void OnHit(engine::Collider2D* other) override;
};
