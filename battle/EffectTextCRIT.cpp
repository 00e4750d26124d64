/*
 * Runs the base class's deactivation first, then stores the badge in poolTextCRIT for reuse.
 */
#include "battle/EffectTextCRIT.h"

#include "battle/PoolingController.h"
#include "engine/core/ComponentRegistry.h"

REGISTER_COMPONENT(EffectTextCRIT)

void EffectTextCRIT::Deactive() {
    BaseEffect::Deactive();
    PoolingController::Instance()->poolTextCRIT.Store(this);
}
