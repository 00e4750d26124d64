/*
 * Finishes the base put-away, then stores the bullet for reuse.
 */
#include "weapons/BulletBullpup.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(BulletBullpup)

void BulletBullpup::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletBullpup.Store(this);
}
