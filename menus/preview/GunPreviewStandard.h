#pragma once
// The plain preview guns: one bullet of their kind per shot, then the flash.
// `spreadUp` moves each bullet sideways by up to that much (the Uzi and the
// M4 scatter); `fan` shoots that many bullets turned `fanStep` degrees apart
// (the spread gun's five).
#include "menus/preview/BaseGunPreview.h"

class GunPreviewStandard : public BaseGunPreview {
public:
    float spreadUp = 0;
    int fan = 1;
    float fanStep = 10;

    static void DeclareFields(engine::Fields<GunPreviewStandard>& f) {
        BaseGunPreview::DeclareFields(f);
        f.Add("spreadUp", &GunPreviewStandard::spreadUp)
            .Add("fan", &GunPreviewStandard::fan)
            .Add("fanStep", &GunPreviewStandard::fanStep);
    }
    const char* TypeName() const override { return "GunPreviewStandard"; }

    void ReleaseBullet() override;
};
