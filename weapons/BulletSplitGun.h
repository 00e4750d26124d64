#pragma once
// The split gun's bullet: on its first unit it deals the shot's damage and
// bursts into five sub-bullets at 45-degree steps, each carrying the split
// damage and ignoring that first unit.
#include "battle/BaseBullet.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/BulletFields.h"

class BulletSplitGun : public BaseBullet {
public:
    static constexpr int kSubBullets = 5;
    static constexpr float kSubStepDegrees = 45;

    engine::Ref<engine::Transform> splitPoint;
    engine::Ref<engine::SpriteRenderer> sprRenderer;
    engine::SpritePtr sprBulletSub;
    engine::Ref<engine::ClipAnimation> animator;
    engine::Ref<BaseUnit> firstHitUnit;
    float splitDamage = 0;
    bool isSplit = false;
    // This bullet's own template: sub-bullets are made from it when the pool
    // is empty.
    engine::TemplateRef selfPrefab;

    static void DeclareFields(engine::Fields<BulletSplitGun>& f);
    const char* TypeName() const override { return "BulletSplitGun"; }
    void SpawnHitEffect() override;
    void Deactive() override;
    void Active(const AttackData& attackData, engine::Transform* releasePoint, float moveSpeed, bool isSplit,
                float splitDamage, BaseUnit* firstHitUnit, engine::Transform* parent);
    using BaseBullet::Active;
    // A parent bullet runs its animation and shows its own sprite at 0.75; a
    // sub-bullet stops it and shows `subSprite` at 1. `parentSprite` keeps
    // the renderer's first sprite.
    static void ShowLook(engine::SpriteRenderer* spr, engine::ClipAnimation* animator, engine::SpritePtr& parentSprite,
                         const engine::SpritePtr& subSprite, bool isSplit);

protected:
    void OnHit(engine::Collider2D* other) override;

private:
    engine::SpritePtr splitSprite_;
};
