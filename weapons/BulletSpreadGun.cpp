/*
 * Puts a spent bullet back into its own pool after the base shutdown.
 */
#include "weapons/BulletSpreadGun.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(BulletSpreadGun)

void BulletSpreadGun::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletSpreadGun.Store(this);
}
