/*
 * Finishes the base put-away, then hands the shot to its own pool.
 */
#include "weapons/BulletBossProfessor.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(BulletBossProfessor)

void BulletBossProfessor::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBulletBossProfessor.Store(this);
}
