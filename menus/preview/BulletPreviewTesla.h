#pragma once
// The Tesla gun's bolt in the weapon preview: the battle's lightning (same
// generator, 20 shapes a second) to the first obstacle; while the dummy is
// struck it tells the dummy every `timeApplyDamage` seconds. No chain, no
// damage.
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "weapons/BaseLightning.h"

class BulletPreviewTesla : public BaseLightning {
public:
    engine::Ref<engine::Transform> hitEffect;
    engine::LayerMask stopLayerMask;
    float timeApplyDamage = 0.15f;
    float timerDamage = 0;
    engine::Ref<engine::Transform> victim;
    float range = 10;
    engine::RaycastHit2D hit;

    static void DeclareFields(engine::Fields<BulletPreviewTesla>& f) {
        BaseLightning::DeclareFields(f);
        f.Add("hitEffect", &BulletPreviewTesla::hitEffect)
            .Add("stopLayerMask", &BulletPreviewTesla::stopLayerMask)
            .Add("timeApplyDamage", &BulletPreviewTesla::timeApplyDamage)
            .Add("range", &BulletPreviewTesla::range);
    }
    const char* TypeName() const override { return "BulletPreviewTesla"; }

    void LateUpdate() override;
    void Trigger() override;
};
