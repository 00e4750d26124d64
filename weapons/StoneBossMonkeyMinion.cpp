/*
 * Returns the spent minion stone to its own pool, if the pools exist.
 */
#include "weapons/StoneBossMonkeyMinion.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(StoneBossMonkeyMinion)

void StoneBossMonkeyMinion::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolStoneBossMonkeyMinion.Store(this);
}
