#pragma once
// The Rocket Chaser's rocket in the preview: it rises to its ready point in
// 0.2 s, then flies along its facing, turning toward its target when it has
// one (Focus), with the battle's steering.
#include "menus/preview/BaseBulletPreview.h"

class BulletPreviewRocketChaser : public BaseBulletPreview {
public:
    static constexpr float kRiseTime = 0.2f;

    float turnSpeed = 10;
    engine::Ref<engine::Transform> focus;
    engine::Vector2 readyPosition;
    bool isReady = false;
    bool isPreparing = false;

    static void DeclareFields(engine::Fields<BulletPreviewRocketChaser>& f) {
        BaseBulletPreview::DeclareFields(f);
        f.Add("turnSpeed", &BulletPreviewRocketChaser::turnSpeed);
    }
    using BaseBulletPreview::Active;
    const char* TypeName() const override { return "BulletPreviewRocketChaser"; }

    // Without a ready point the rocket is ready where it starts.
    void Active(engine::Transform* firePoint, float speed, engine::Transform* parent) override;
    void Active(engine::Transform* firePoint, engine::Vector2 ready, float speed, engine::Transform* parent);
    void Move() override;
    void Deactive() override;
    void Focus(engine::Transform* t) { focus = t; }
};
