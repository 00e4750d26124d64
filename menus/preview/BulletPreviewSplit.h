#pragma once
// The split gun's bullet in the preview: a parent bullet that reaches the
// dummy tells it and bursts into five children at 45-degree steps from its
// split point; children never split again. It looks as the battle's does.
#include "engine/anim/ClipAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "menus/preview/BaseBulletPreview.h"

class BulletPreviewSplit : public BaseBulletPreview {
public:
    static constexpr int kChildren = 5;
    static constexpr float kChildStepDegrees = 45;

    engine::Ref<engine::Transform> splitPoint;
    engine::Ref<engine::SpriteRenderer> sprRenderer;
    engine::SpritePtr sprBulletSub;
    engine::Ref<engine::ClipAnimation> animator;
    bool isSplit = true;

    static void DeclareFields(engine::Fields<BulletPreviewSplit>& f) {
        BaseBulletPreview::DeclareFields(f);
        f.Add("splitPoint", &BulletPreviewSplit::splitPoint)
            .Add("sprRenderer", &BulletPreviewSplit::sprRenderer)
            .Add("sprBulletSub", &BulletPreviewSplit::sprBulletSub)
            .Add("animator", &BulletPreviewSplit::animator);
    }
    using BaseBulletPreview::Active;
    const char* TypeName() const override { return "BulletPreviewSplit"; }

    // The gun's shot: a parent bullet.
    void Active(engine::Transform* firePoint, float speed, engine::Transform* parent) override {
        Active(firePoint, speed, true, parent);
    }
    void Active(engine::Transform* firePoint, float speed, bool split, engine::Transform* parent);

protected:
    void OnHit(engine::Collider2D* other) override;

private:
    engine::SpritePtr parentSprite_;
};
