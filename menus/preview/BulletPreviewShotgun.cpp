/*
 * A contact posts damage without calling Deactive, so the blast flies on; objects other than the
 * dummy are ignored.
 */
#include "menus/preview/BulletPreviewShotgun.h"

#include "core/EventDispatcher.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(BulletPreviewShotgun)

void BulletPreviewShotgun::OnHit(engine::Collider2D* other) {
    if (other && other->gameObject()->CompareTag("Enemy"))
        EventDispatcher::Instance()->PostEvent(EventID::PreviewDummyTakeDamage, this);
}
