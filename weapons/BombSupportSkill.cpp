/*
 * Lets the bomb pass colliders tagged Ground Upstairs and stores it in its own pool when put away.
 */
#include "weapons/BombSupportSkill.h"

#include "battle/PoolingController.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(BombSupportSkill)

bool BombSupportSkill::PassesThrough(engine::Collider2D* other) const {
    // A null collider counts as not passable.
    return other && other->gameObject()->CompareTag("Ground Upstairs");
}

void BombSupportSkill::Deactive() {
    BaseBullet::Deactive();
    PoolingController::Instance()->poolBombSupportSkill.Store(this);
}
