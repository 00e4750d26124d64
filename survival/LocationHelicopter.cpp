/*
 * Brings helicopters in one by one from a coroutine, already aimed at the player and registered as
 * wave units. They skip WalkIn and get a first flight target instead.
 */
#include "survival/LocationHelicopter.h"

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "survival/SurvivalUnitBridge.h"

REGISTER_COMPONENT(LocationHelicopter)

void LocationHelicopter::Spawn() {
    if (routineRunning_) return;
    routineRunning_ = true;
    routine_ = StartCoroutine(BringIn());
}

engine::Coroutine LocationHelicopter::BringIn() {
    isSpawning = true;
    for (size_t i = 0; i < spawnUnits.size(); ++i) {
        engine::Vector2 at = SpawnPosition();
        // Looked up for each helicopter, so each enters where the air point is at that moment;
        // without a camera or point the location's own spawn position serves.
        CameraFollow* camera = CameraFollow::Find();
        if (camera && camera->pointAirSpawnRight) {
            engine::Vector3 p = camera->pointAirSpawnRight->position();
            at = {p.x, p.y};
        }
        if (BaseUnit* unit = BringUnit(spawnUnits[i], at, false)) {
            SurvivalUnitBridge::SetFirstFlightTarget(unit);
            unit->SetTarget(GameController::Instance()->Player());
            Register(unit);
        }
        co_await engine::WaitForSeconds{delay};
    }
    isSpawning = false;
    Clear();
    routineRunning_ = false;
    routine_ = {};
}
