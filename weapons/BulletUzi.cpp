/*
 * Returns a finished bullet to the Uzi pool after the base shutdown.
 */
#include "weapons/BulletUzi.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(BulletUzi)

void BulletUzi::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletUzi.Store(this);
}
