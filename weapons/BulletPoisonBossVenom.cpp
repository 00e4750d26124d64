/*
 * Finishes the base put-away, then hands the shot to its own pool.
 */
#include "weapons/BulletPoisonBossVenom.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(BulletPoisonBossVenom)

void BulletPoisonBossVenom::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletPoisonBossVenom.Store(this);
}
