#include "battle/ItemDropHealth.h"

#include "battle/PoolingController.h"
#include "engine/ComponentRegistry.h"

REGISTER_COMPONENT(ItemDropHealth)

void ItemDropHealth::Deactive() {
    BaseItemDrop::Deactive();
    PoolingController::Instance()->poolItemDropHealth.Store(this);
}
