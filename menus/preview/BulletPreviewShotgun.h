#pragma once
// The shotgun's blast in the preview: it passes through the dummy, telling
// it once on entry, and ends only at its range (`maxDistance`).
#include "menus/preview/BaseBulletPreview.h"

class BulletPreviewShotgun : public BaseBulletPreview {
public:
    static void DeclareFields(engine::Fields<BulletPreviewShotgun>& f) { BaseBulletPreview::DeclareFields(f); }
    const char* TypeName() const override { return "BulletPreviewShotgun"; }
    void SpawnHitEffect() override {}

protected:
    void OnHit(engine::Collider2D* other) override;
};
