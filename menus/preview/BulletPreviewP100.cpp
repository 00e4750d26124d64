/*
 * Adds a spin to the base flight by turning the sprite's transform, scaled by frame time to keep
 * the rate steady.
 */
#include "menus/preview/BulletPreviewP100.h"

#include "engine/core/Time.h"
#include "weapons/BulletP100.h"

REGISTER_COMPONENT(BulletPreviewP100)

void BulletPreviewP100::Move() {
    BaseBulletPreview::Move();
    if (!sprRenderer) return;
    engine::Transform* t = sprRenderer->transform();
    t->SetLocalRotation(t->localRotation() + BulletP100::kSpinDegreesPerSecond * engine::Time::deltaTime);
}
