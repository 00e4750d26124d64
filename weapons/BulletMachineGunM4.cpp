/*
 * Finishes the base put-away, then returns the bullet to its own pool.
 */
#include "weapons/BulletMachineGunM4.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(BulletMachineGunM4)

void BulletMachineGunM4::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletMachineGunM4.Store(this);
}
