/*
 * Walks a drop list and makes a pick-up for each entry that is allowed. Spawn picks the method by
 * kind, the method gets an object through Take, which prefers the pool over the template, and the
 * object's own Active places it. Coins go through SplitCoins first, so one entry can become
 * several objects.
 */
#include "battle/ItemDropController.h"

#include <cmath>

#include "battle/ItemDropCoin.h"
#include "battle/ItemDropGun.h"
#include "battle/ItemDropHealth.h"
#include "battle/PoolingController.h"
#include "core/DebugCustom.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(ItemDropController)

void ItemDropController::DeclareFields(engine::Fields<ItemDropController>& f) {
    f.Add("itemHealthPrefab", &ItemDropController::itemHealthPrefab)
        .Add("itemCoinPrefab", &ItemDropController::itemCoinPrefab)
        .Add("itemDropGunPrefab", &ItemDropController::itemDropGunPrefab);
}

namespace {

// From the pool, else a new one from the template; nullptr (logged) when the
// template is missing or is not of the kind.
template <class T>
T* Take(ObjectPooling<T>& pool, const engine::TemplateRef& prefab) {
    // A pooled object still carries the state of its last use; the callers' Active has to reset
    // it.
    if (T* t = pool.New()) return t;
    engine::GameObject* go = prefab.Instantiate();
    if (!go) return nullptr;
    T* t = go->GetComponent<T>();
    if (!t) {
        DebugCustom::LogError("Drop template is not of its kind: " + prefab.path);
        engine::GameObject::Destroy(go);
    }
    return t;
}

}  // namespace

bool ItemDropController::AreGunDropsAllowed() {
    // Survival is answered before the stage is looked at; in another mode a missing currentStage
    // means no guns.
    if (GameData::mode == GameMode::Survival) return true;
    return GameData::currentStage && GameData::currentStage->difficulty == Difficulty::Normal;
}

void ItemDropController::Spawn(const std::vector<ItemDropData>& items, engine::Vector2 position, BaseEnemy*) {
    for (const ItemDropData& item : items) {
        switch (item.type) {
            case ItemDropType::Coin: SpawnCoin(item, position); break;
            case ItemDropType::Health: SpawnHealth(item, position); break;
            case ItemDropType::Ammo: break;
            default:
                // GunIdOf gives -1 for kinds that are not guns, so an unknown kind drops nothing.
                if (ItemDropGun::GunIdOf(item.type) >= 0 && AreGunDropsAllowed()) SpawnGun(item, position);
                break;
        }
    }
}

void ItemDropController::SpawnHealth(const ItemDropData& data, engine::Vector2 position) {
    if (auto* d = Take(PoolingController::Instance()->poolItemDropHealth, itemHealthPrefab)) d->Active(data, position);
}

void ItemDropController::SpawnGun(const ItemDropData& data, engine::Vector2 position) {
    if (auto* d = Take(PoolingController::Instance()->poolItemDropGun, itemDropGunPrefab)) d->Active(data, position);
}

void ItemDropController::SplitCoins(float value, int drawnCount, int& count, int& worth) {
    count = drawnCount;
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(value >= 0)) value = 0;  // a negative or broken amount drops nothing
    // Fewer coins rather than worthless ones: value 2 with 3 drawn gives 2 coins of 1, and 0.5
    // gives none.
    if (value < static_cast<float>(count)) count = static_cast<int>(value);
    // Each coin gets the same rounded share, so the total may differ from value: 10 over 3 coins
    // is 3 each, 9 in all, and 11 over 3 is 4 each, 12 in all. The count test avoids a division by
    // zero.
    worth = count > 0 ? static_cast<int>(std::nearbyintf(value / static_cast<float>(count))) : 0;
}

void ItemDropController::SpawnCoin(const ItemDropData& data, engine::Vector2 position) {
    int count = 0, worth = 0;
    SplitCoins(data.value, engine::Random::Range(2, 4), count, worth);
    for (int i = 0; i < count; ++i) {
        auto* coin = Take(PoolingController::Instance()->poolItemDropCoin, itemCoinPrefab);
        // The next coin would need the same template, so the rest are given up too.
        if (!coin) return;
        coin->Active(ItemDropData(ItemDropType::Coin, static_cast<float>(worth), 100), position);
    }
}
