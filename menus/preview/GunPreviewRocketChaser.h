#pragma once
// The Rocket Chaser in the preview: one rocket per shot, rising first to the
// gun's `rocketReadyPosition`.
#include "menus/preview/BaseGunPreview.h"

class GunPreviewRocketChaser : public BaseGunPreview {
public:
    engine::Ref<engine::Transform> rocketReadyPosition;

    static void DeclareFields(engine::Fields<GunPreviewRocketChaser>& f) {
        BaseGunPreview::DeclareFields(f);
        f.Add("rocketReadyPosition", &GunPreviewRocketChaser::rocketReadyPosition);
    }
    const char* TypeName() const override { return "GunPreviewRocketChaser"; }

    void ReleaseBullet() override;
};
