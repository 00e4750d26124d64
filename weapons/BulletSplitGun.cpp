/*
 * Serves as both the main shot and its fragments, told apart by isSplit. A main shot that hits an
 * enemy unit deals its damage, sends out a fan of fragments and is put away. Fragments come from
 * the same pool and run through the same Active, but don't split again.
 */
#include "weapons/BulletSplitGun.h"

#include "battle/BaseUnit.h"
#include "battle/PoolingController.h"
#include "engine/core/GameObject.h"
#include "weapons/ImpactFx.h"

REGISTER_COMPONENT(BulletSplitGun)

void BulletSplitGun::DeclareFields(engine::Fields<BulletSplitGun>& f) {
    DeclareBulletFields(f);
    f.Add("splitPoint", &BulletSplitGun::splitPoint)
        .Add("sprRenderer", &BulletSplitGun::sprRenderer)
        .Add("sprBulletSub", &BulletSplitGun::sprBulletSub)
        .Add("animator", &BulletSplitGun::animator)
        .Add("selfPrefab", &BulletSplitGun::selfPrefab);
}

void BulletSplitGun::Active(const AttackData& data, engine::Transform* releasePoint, float speed, bool split,
                            float damageSplit, BaseUnit* firstHit, engine::Transform* parent) {
    moveSpeed = speed;
    attackData = data;
    hasAttackData = true;
    isSplit = split;
    splitDamage = damageSplit;
    firstHitUnit = firstHit;
    ShowLook(sprRenderer.get(), animator.get(), splitSprite_, sprBulletSub, isSplit);
    SetTagAndLayer();
    if (releasePoint) {
        transform()->SetPosition(releasePoint->position());
        transform()->SetRotation(releasePoint->rotation());
    }
    transform()->SetParent(parent, true);
    gameObject()->SetActive(true);
}

void BulletSplitGun::ShowLook(engine::SpriteRenderer* spr, engine::ClipAnimation* animator,
                              engine::SpritePtr& parentSprite, const engine::SpritePtr& subSprite, bool isSplit) {
    if (!spr) return;
    // Saved before the first change of picture, so that a pooled bullet last used as a fragment
    // can get its main look back.
    if (!parentSprite) parentSprite = spr->sprite;
    if (animator) animator->SetEnabled(isSplit);
    // Without a fragment picture, fragments keep the main one.
    spr->sprite = isSplit || !subSprite ? parentSprite : subSprite;
    const float s = isSplit ? 0.75f : 1.0f;
    spr->transform()->SetLocalScale({s, s, s});
}

void BulletSplitGun::OnHit(engine::Collider2D* other) {
    BaseUnit* unit = FindEnemyUnit(other);
    if (isSplit) {
        // A main shot that meets something other than an enemy unit ends without fragments.
        if (unit) {
            unit->TakeDamage(attackData);
            PoolingController* pc = PoolingController::Instance();
            // Set after the main hit has been dealt; the fragments receive this attackData, so
            // they carry the split damage.
            attackData.damage = splitDamage;
            // Five fragments, turned by -2 to 2 steps of kSubStepDegrees, the middle one straight
            // ahead.
            for (int i = -2; i <= 2; ++i) {
                BulletSplitGun* sub = pc->poolBulletSplitGun.New();
                // With none to reuse in the pool, a new one is made from the prefab.
                if (!sub) {
                    engine::GameObject* go = selfPrefab.Instantiate();
                    sub = go ? go->GetComponent<BulletSplitGun>() : nullptr;
                }
                if (!sub) continue;
                if (sub == this) continue;  // never hand itself out while flying
                // The unit just hit goes along as firstHit, since the fragments start right beside
                // it.
                sub->Active(attackData, splitPoint ? splitPoint.get() : transform(), moveSpeed, false, 0, unit,
                            pc->groupBullet.get());
                engine::Transform* t = sub->transform();
                // Turned only after Active, which would overwrite the angle with the release
                // point's rotation.
                t->SetLocalRotation(t->localRotation() + kSubStepDegrees * static_cast<float>(i));
            }
        }
    } else {
        // Returns before the effect and the put-away, so the fragment flies on through the unit
        // that the main shot already hurt.
        if (unit && firstHitUnit && unit == firstHitUnit.get()) return;
        if (unit) unit->TakeDamage(attackData);
    }
    SpawnHitEffect();
    Deactive();
}

void BulletSplitGun::SpawnHitEffect() {
    ImpactFx::Show(EffectObjectName::BulletImpactSplitGun, transform()->position());
}

void BulletSplitGun::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletSplitGun.Store(this);
}
