/*
 * Runs the base class's deactivation first, then stores the badge in poolTextBANG for reuse.
 */
#include "battle/EffectTextBANG.h"

#include "battle/PoolingController.h"
#include "engine/core/ComponentRegistry.h"

REGISTER_COMPONENT(EffectTextBANG)

void EffectTextBANG::Deactive() {
    BaseEffect::Deactive();
    PoolingController::Instance()->poolTextBANG.Store(this);
}
