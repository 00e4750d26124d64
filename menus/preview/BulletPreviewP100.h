#pragma once
// The P100's bullet in the preview: its picture spins as it flies, as the
// battle's does.
#include "engine/render/SpriteRenderer.h"
#include "menus/preview/BaseBulletPreview.h"

class BulletPreviewP100 : public BaseBulletPreview {
public:
    engine::Ref<engine::SpriteRenderer> sprRenderer;

    static void DeclareFields(engine::Fields<BulletPreviewP100>& f) {
        BaseBulletPreview::DeclareFields(f);
        f.Add("sprRenderer", &BulletPreviewP100::sprRenderer);
    }
    const char* TypeName() const override { return "BulletPreviewP100"; }
    void Move() override;
};
