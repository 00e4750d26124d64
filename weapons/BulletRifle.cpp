/*
 * Finishes the base put-away, then stores the bullet for reuse.
 */
#include "weapons/BulletRifle.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(BulletRifle)

void BulletRifle::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletRifle.Store(this);
}
