/*
 * Drops the whole queue within one call, each unit at a random x between the two end points and at
 * the left point's height. Sensors are on from the start, and no routine or busy time is involved.
 */
#include "survival/LocationParachutist.h"

#include "engine/core/Random.h"
#include "survival/SurvivalUnitBridge.h"

REGISTER_COMPONENT(LocationParachutist)

void LocationParachutist::Spawn() {
    engine::Transform* left = mostLeftPoint ? mostLeftPoint.get() : transform();
    engine::Transform* right = mostRightPoint ? mostRightPoint.get() : left;
    float y = left->position().y;
    for (SurvivalEnemy kind : spawnUnits) {
        engine::Vector2 p{engine::Random::Range(left->position().x, right->position().x), y};
        BaseUnit* unit = BringUnit(kind, p);
        if (!unit) continue;
        SurvivalUnitBridge::SetSpawnFlags(unit, engine::Random::Range(1, 100) > 70, false, true);
        SurvivalUnitBridge::ActiveSensor(unit, true);
        unit->isImmortal = false;
        Register(unit);
    }
    Clear();
}
