#pragma once
// The Rocket Chaser in the preview: one rocket per shot, rising first to the
// gun's `rocketReadyPosition`, then homing on the stage's dummy.
#include "menus/preview/BaseGunPreview.h"
#include "menus/preview/DummyPreview.h"

class GunPreviewRocketChaser : public BaseGunPreview {
public:
    engine::Ref<engine::Transform> rocketReadyPosition;
    engine::Ref<DummyPreview> dummy;  // found on the first shot

    static void DeclareFields(engine::Fields<GunPreviewRocketChaser>& f) {
        BaseGunPreview::DeclareFields(f);
        f.Add("rocketReadyPosition", &GunPreviewRocketChaser::rocketReadyPosition);
    }
    const char* TypeName() const override { return "GunPreviewRocketChaser"; }

    void ReleaseBullet() override;
};
