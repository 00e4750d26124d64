/*
 * Sends the queued bombers in one at a time from a coroutine, with kinematic bodies and a flight
 * from the right.
 */
#include "survival/LocationBombardier.h"

#include "survival/SurvivalUnitBridge.h"

REGISTER_COMPONENT(LocationBombardier)

void LocationBombardier::Spawn() {
    if (routineRunning_) return;
    routineRunning_ = true;
    routine_ = StartCoroutine(BringIn());
}

engine::Coroutine LocationBombardier::BringIn() {
    isSpawning = true;
    for (size_t i = 0; i < spawnUnits.size(); ++i) {
        if (BaseUnit* unit = BringUnit(spawnUnits[i], SpawnPosition(), false)) {
            if (auto* body = unit->Rigid()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
            SurvivalUnitBridge::SetFlyFromRight(unit);
            Register(unit, false);
        }
        // The wait also follows the last bomber and any that could not be made, so three entries
        // at the default delay keep the location busy for 6 s.
        co_await engine::WaitForSeconds{delay};
    }
    isSpawning = false;
    Clear();
    routineRunning_ = false;
    routine_ = {};
}
