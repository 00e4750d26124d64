#pragma once
// The fire ball in the preview: grows as the battle's does, passes through
// the dummy and tells it every `timeApplyDamage` seconds while inside it,
// until it has flown its range (`maxDistance`).
#include <vector>

#include "engine/core/GameObject.h"
#include "menus/preview/BaseBulletPreview.h"

class BulletPreviewFireball : public BaseBulletPreview {
public:
    float timeApplyDamage = 0.2f;
    float timerDamage = 0;
    std::vector<engine::Ref<engine::GameObject>> victims;

    static void DeclareFields(engine::Fields<BulletPreviewFireball>& f) {
        BaseBulletPreview::DeclareFields(f);
        f.Add("timeApplyDamage", &BulletPreviewFireball::timeApplyDamage);
    }
    using BaseBulletPreview::Active;
    const char* TypeName() const override { return "BulletPreviewFireball"; }

    void Active(engine::Transform* firePoint, float speed, engine::Transform* parent) override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void OnHit(engine::Collider2D* other) override;
};
