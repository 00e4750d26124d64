/*
 * Dresses a pooled pick-up as the gun it stands for and returns it to its pool when it is put
 * away.
 */
#include "battle/ItemDropGun.h"

#include "battle/PoolingController.h"
#include "core/EventDispatcherExtension.h"
#include "data/GameResourcesUtils.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(ItemDropGun)

void ItemDropGun::DeclareFields(engine::Fields<ItemDropGun>& f) { f.Add("gunImage", &ItemDropGun::gunImage); }

int ItemDropGun::GunIdOf(ItemDropType type) {
    const int t = static_cast<int>(type);
    // Kinds map by offset, GunSpread to 100 and the next value to 101, so the gun kinds must stay
    // contiguous and in the order of the gun ids.
    if (t < static_cast<int>(ItemDropType::GunSpread) || t > static_cast<int>(ItemDropType::GunFlame)) return -1;
    return 100 + (t - static_cast<int>(ItemDropType::GunSpread));
}

void ItemDropGun::Awake() {
    BaseItemDrop::Awake();
    EventDispatcherExtension::RegisterListener(this, EventID::CompleteWave, [this](engine::Component*) {
        // A gun that is already inactive is skipped, so the event does not store it in the pool a
        // second time.
        if (gameObject()->activeSelf()) Deactive();
    });
}

void ItemDropGun::Active(const ItemDropData& d, engine::Vector2 position) {
    BaseItemDrop::Active(d, position);
    const int id = GunIdOf(d.type);
    if (id >= 0 && gunImage) gunImage->sprite = GameResourcesUtils::GetGunImage(id);
}

void ItemDropGun::Deactive() {
    BaseItemDrop::Deactive();
    PoolingController::Instance()->poolItemDropGun.Store(this);
}
