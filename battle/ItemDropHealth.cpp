/*
 * Returns the pack to its own pool once the base class has put it away.
 */
#include "battle/ItemDropHealth.h"

#include "battle/PoolingController.h"
#include "engine/core/ComponentRegistry.h"

REGISTER_COMPONENT(ItemDropHealth)

void ItemDropHealth::Deactive() {
    BaseItemDrop::Deactive();
    PoolingController::Instance()->poolItemDropHealth.Store(this);
}
