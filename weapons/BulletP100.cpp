/*
 * Adds a spin of the picture to the base flight.
 */
#include "weapons/BulletP100.h"

#include "battle/PoolingController.h"
#include "engine/Time.h"

REGISTER_COMPONENT(BulletP100)

void BulletP100::Move() {
    BaseBullet::Move();
    if (!sprRenderer) return;
    engine::Transform* t = sprRenderer->transform();
    // Scaled by frame time to keep the spin even: a 0.02 s frame adds 20 degrees.
    t->SetLocalRotation(t->localRotation() + kSpinDegreesPerSecond * engine::Time::deltaTime);
}

void BulletP100::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletP100.Store(this);
}
