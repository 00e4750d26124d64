#pragma once
// Turns a dead enemy's rolled drop list into pick-ups: coins (split into 2
// to 4), health packs and special guns. Gun drops are made in survival and
// in campaign stages at Normal difficulty only.
#include <vector>

#include "data/ItemDropData.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateRef.h"

class BaseEnemy;

class ItemDropController : public engine::Component {
public:
    engine::TemplateRef itemHealthPrefab;
    engine::TemplateRef itemCoinPrefab;
    engine::TemplateRef itemDropGunPrefab;

    static void DeclareFields(engine::Fields<ItemDropController>& f);
    const char* TypeName() const override { return "ItemDropController"; }

    void Spawn(const std::vector<ItemDropData>& items, engine::Vector2 position, BaseEnemy* unitDrop = nullptr);
    void SpawnHealth(const ItemDropData& data, engine::Vector2 position);
    void SpawnGun(const ItemDropData& data, engine::Vector2 position);
    void SpawnCoin(const ItemDropData& data, engine::Vector2 position);

    // How a coin drop of `value` splits for a drawn count of 2 to 4: the
    // number of coins and each one's worth.
    static void SplitCoins(float value, int drawnCount, int& count, int& worth);
    static bool AreGunDropsAllowed();
};
