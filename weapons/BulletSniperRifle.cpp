/*
 * Gives BulletAWP's Deactive a different pool to store into.
 */
#include "weapons/BulletSniperRifle.h"

#include "battle/PoolingController.h"

REGISTER_COMPONENT(BulletSniperRifle)

void BulletSniperRifle::StoreInPool() { PoolingController::Instance()->poolBulletSniperRifle.Store(this); }
