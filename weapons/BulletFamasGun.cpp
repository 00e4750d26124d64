/*
 * Finishes the base put-away, then stores the bullet for reuse.
 */
#include "weapons/BulletFamasGun.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(BulletFamasGun)

void BulletFamasGun::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletFamasGun.Store(this);
}
