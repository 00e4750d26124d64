/*
 * Runs the base class's deactivation first, then stores the badge in poolTextWHAM for reuse.
 */
#include "battle/EffectTextWHAM.h"

#include "battle/PoolingController.h"
#include "engine/core/ComponentRegistry.h"

REGISTER_COMPONENT(EffectTextWHAM)

void EffectTextWHAM::Deactive() {
    BaseEffect::Deactive();
    PoolingController::Instance()->poolTextWHAM.Store(this);
}
