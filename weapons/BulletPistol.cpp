/*
 * Finishes the base put-away, then stores the bullet for reuse.
 */
#include "weapons/BulletPistol.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(BulletPistol)

void BulletPistol::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletPistol.Store(this);
}
