#pragma once
// The flame gun's fire in the preview: it stands at the muzzle and, while the
// dummy is inside it, tells it every `timeApplyDamage` seconds. It never
// moves and never goes to a pool.
#include <vector>

#include "engine/core/GameObject.h"
#include "menus/preview/BaseBulletPreview.h"

class BulletPreviewFlame : public BaseBulletPreview {
public:
    float timeApplyDamage = 0.3f;
    engine::Ref<engine::GameObject> subFlame1, subFlame2;
    std::vector<engine::Ref<engine::Transform>> victims;
    double lastTimeDealDamage = 0;

    static void DeclareFields(engine::Fields<BulletPreviewFlame>& f) {
        BaseBulletPreview::DeclareFields(f);
        f.Add("timeApplyDamage", &BulletPreviewFlame::timeApplyDamage)
            .Add("subFlame1", &BulletPreviewFlame::subFlame1)
            .Add("subFlame2", &BulletPreviewFlame::subFlame2);
    }
    const char* TypeName() const override { return "BulletPreviewFlame"; }

    void Update() override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void ActiveSubFlame1();
    void ActiveSubFlame2();

protected:
    void OnHit(engine::Collider2D* other) override;
};
