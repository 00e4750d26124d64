/*
 * When a parent bullet hits the dummy, it posts the damage and sends out children of its own
 * class, taken from its pool or made from the template the pool is named after. Children carry
 * `isSplit` false, so their hits post damage and end without a further burst.
 */
#include "menus/preview/BulletPreviewSplit.h"

#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "menus/preview/PoolingPreviewController.h"
#include "weapons/BulletSplitGun.h"

REGISTER_COMPONENT(BulletPreviewSplit)

void BulletPreviewSplit::Active(engine::Transform* firePoint, float speed, bool split, engine::Transform* parent) {
    BaseBulletPreview::Active(firePoint, speed, parent);
    isSplit = split;
    // Chosen on every send, since a pooled bullet may have last flown in the other role.
    BulletSplitGun::ShowLook(sprRenderer.get(), animator.get(), parentSprite_, sprBulletSub, isSplit);
}

void BulletPreviewSplit::OnHit(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag("Enemy")) {
        EventDispatcher::Instance()->PostEvent(EventID::PreviewDummyTakeDamage, this);
        if (isSplit) {
            PoolingPreviewController* pools = PoolingPreviewController::Instance();
            engine::Transform* from = splitPoint ? splitPoint.get() : transform();
            for (int i = -2; i <= 2; ++i) {
                auto* child = dynamic_cast<BulletPreviewSplit*>(pools->Bullets(pool).New());
                if (!child && !pool.empty()) {
                    engine::GameObject* go = engine::Template::Instantiate(pool, pools->Group());
                    child = go ? go->GetComponent<BulletPreviewSplit>() : nullptr;
                    if (child) child->pool = pool;
                }
                // A child that cannot be had is skipped; the rest still go.
                if (!child || child == this) continue;
                child->Active(from, moveSpeed, false, pools->Group());
                engine::Transform* t = child->transform();
                // Active gave the child the split point's rotation, and flight follows the right
                // axis, so this turn sets its course: -90, -45, 0, 45 and 90 degrees from that
                // heading.
                t->SetRotation(t->rotation() + kChildStepDegrees * static_cast<float>(i));
            }
        }
    }
    SpawnHitEffect();
    // Stored only after the loop, so the pool cannot hand the parent out as its own child.
    Deactive();
}
