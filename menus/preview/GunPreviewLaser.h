#pragma once
// The Laser gun in the preview: its beam (a child of the fire point, made
// once) is shown by the first fire tick and stays shown while the gun is;
// the beam's hit clock follows the gun's laser stats.
#include "menus/preview/BaseGunPreview.h"
#include "menus/preview/BulletPreviewLaser.h"

class GunPreviewLaser : public BaseGunPreview {
public:
    engine::Ref<engine::Transform> laserPoint;
    engine::TemplateRef laserPrefab;
    engine::Ref<BulletPreviewLaser> laser;

    static void DeclareFields(engine::Fields<GunPreviewLaser>& f) {
        BaseGunPreview::DeclareFields(f);
        f.Add("laserPoint", &GunPreviewLaser::laserPoint)
            .Add("laserPrefab", &GunPreviewLaser::laserPrefab)
            .Add("laser", &GunPreviewLaser::laser);
    }
    const char* TypeName() const override { return "GunPreviewLaser"; }

    void Awake() override;
    void Fire() override { ActiveLaser(true); }
    void CreateLaser();
    void ActiveLaser(bool isActive);
};
