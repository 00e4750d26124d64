/*
 * Returns the spent stone to its own pool, if the pools exist.
 */
#include "weapons/StoneBossMonkey.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(StoneBossMonkey)

void StoneBossMonkey::StoreInPool() {
    if (PoolingController::Exists()) PoolingController::Instance()->poolStoneBossMonkey.Store(this);
}
