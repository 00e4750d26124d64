/*
 * Finishes the base put-away, then stores the bomb in its own pool.
 */
#include "weapons/BombSupportSurvival.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(BombSupportSurvival)

void BombSupportSurvival::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBombSupportSurvival.Store(this);
}
