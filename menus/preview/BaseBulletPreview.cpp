/*
 * Sends a pooled bullet off, ends it on contact or at its range, and returns it to the pool named
 * by `pool`. Active records the start point that TrackingDeactive measures from, and both endings
 * go through Deactive, which does the storing.
 */
#include "menus/preview/BaseBulletPreview.h"

#include <cmath>

#include "battle/EffectController.h"
#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"
#include "menus/preview/PoolingPreviewController.h"

REGISTER_COMPONENT(BaseBulletPreview)
// The bullets that differ only by their pool and hit effect (template data).
REGISTER_COMPONENT_AS(BaseBulletPreview, BulletPreviewUzi)
REGISTER_COMPONENT_AS(BaseBulletPreview, BulletPreviewM4)
REGISTER_COMPONENT_AS(BaseBulletPreview, BulletPreviewBullpup)
REGISTER_COMPONENT_AS(BaseBulletPreview, BulletPreviewFamas)
REGISTER_COMPONENT_AS(BaseBulletPreview, BulletPreviewSniperRifle)
REGISTER_COMPONENT_AS(BaseBulletPreview, BulletPreviewSpread)
REGISTER_COMPONENT_AS(BaseBulletPreview, BulletPreviewAWP)
REGISTER_COMPONENT_AS(BaseBulletPreview, BulletPreviewScarH)
REGISTER_COMPONENT_AS(BaseBulletPreview, BulletPreviewTeslaMini)
REGISTER_COMPONENT_AS(BaseBulletPreview, BulletPreviewKamePower)

void BaseBulletPreview::Active(engine::Transform* firePoint, float speed, engine::Transform* parent) {
    moveSpeed = speed;
    transform()->SetParent(parent);
    // The pose is written after the parent change, so the bullet starts at the fire point whatever
    // that change does to its transform.
    if (firePoint) {
        transform()->SetPosition(firePoint->position());
        transform()->SetRotation(firePoint->rotation());
    }
    // Read back from the transform, so without a fire point the range counts from where the bullet
    // already is.
    startPoint = transform()->position();
    gameObject()->SetActive(true);
}

void BaseBulletPreview::Deactive() {
    gameObject()->SetActive(false);
    if (PoolingPreviewController::Exists()) PoolingPreviewController::Instance()->Bullets(pool).Store(this);
}

void BaseBulletPreview::TrackingDeactive() {
    const engine::Vector3 p = transform()->position();
    // Distance in the x-y plane; z is ignored. With the default 12, an offset of (9, 8) measures
    // about 12.04 and ends the flight.
    if (std::hypot(p.x - startPoint.x, p.y - startPoint.y) >= maxDistance) Deactive();
}

void BaseBulletPreview::SpawnHitEffect() {
    EffectController::Instance()->SpawnParticleEffect(hitEffect, transform()->position());
}

void BaseBulletPreview::OnHit(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag("Enemy"))
        EventDispatcher::Instance()->PostEvent(EventID::PreviewDummyTakeDamage, this);
    // The effect takes its place from the transform, so it comes before the bullet is given back.
    SpawnHitEffect();
    Deactive();
}
