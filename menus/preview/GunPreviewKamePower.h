#pragma once
// The Kame Power gun in the preview: the stage's fire ticks only play the
// cases; the gun shoots one energy ball every `chargeTime` seconds by its
// own clock while it is shown.
#include "menus/preview/BaseGunPreview.h"

class GunPreviewKamePower : public BaseGunPreview {
public:
    float chargeTime = 2;
    float timerCharge = 0;

    static void DeclareFields(engine::Fields<GunPreviewKamePower>& f) {
        BaseGunPreview::DeclareFields(f);
        f.Add("chargeTime", &GunPreviewKamePower::chargeTime);
    }
    const char* TypeName() const override { return "GunPreviewKamePower"; }

    void Update() override;
};
