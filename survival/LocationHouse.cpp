/*
 * Runs a door and a walking queue in sequence: the opening tween starts the coroutine, and the
 * coroutine's end starts the closing tween. isSpawning covers the whole sequence, while
 * routineRunning_ covers only the coroutine between the two door moves.
 */
#include "survival/LocationHouse.h"

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "survival/SurvivalUnitBridge.h"

REGISTER_COMPONENT(LocationHouse)

void LocationHouse::Start() {
    // The door's closed position, before any opening.
    if (door) {
        engine::Vector3 p = door->position();
        doorClosePosition = {p.x, p.y};
    }
}

void LocationHouse::Spawn() {
    if (isSpawning) return;
    // Set before the door moves, so a second Spawn during the opening is turned away although no
    // routine runs yet.
    isSpawning = true;
    OpenDoor();
}

void LocationHouse::OpenDoor() {
    engine::Ref<LocationHouse> self(this);
    // Shared by both paths: called directly when there is no door, otherwise when the door is
    // fully up.
    auto begin = [self] {
        LocationHouse* h = self.get();
        if (!h || h->routineRunning_) return;
        h->routineRunning_ = true;
        h->routine_ = h->StartCoroutine(h->BringIn());
    };
    if (!door) {
        begin();
        return;
    }
    engine::Tween::MoveY(door.get(), doorClosePosition.y + kDoorRise, kDoorSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(begin);
}

engine::Coroutine LocationHouse::BringIn() {
    for (size_t i = 0; i < spawnUnits.size(); ++i) {
        if (BaseUnit* unit = BringUnit(spawnUnits[i], SpawnPosition())) {
            SurvivalUnitBridge::SetInvisibleWhenActive(unit);
            bool canMove = spawnUnits[i] == SurvivalEnemy::Knife || spawnUnits[i] == SurvivalEnemy::Monkey ||
                           spawnUnits[i] == SurvivalEnemy::Fire || engine::Random::Range(1, 100) > 70;
            SurvivalUnitBridge::SetSpawnFlags(unit, canMove, false, engine::Random::Range(1, 10) < 6);
            SurvivalUnitBridge::ActiveSensor(unit, false);
            engine::Vector2 p = SpawnPosition();
            // The walk ends within 2 units either side of the spawn position, and unlike the
            // ground entrance the unit can be hurt on the way.
            WalkIn(unit, {p.x + engine::Random::Range(-2.0f, 2.0f), p.y}, false);
            Register(unit);
        }
        co_await engine::WaitForSeconds{delaySpawn};
    }
    Clear();
    routineRunning_ = false;
    routine_ = {};
    engine::Ref<LocationHouse> self(this);
    if (!door) {
        isSpawning = false;
        co_return;
    }
    // Still busy until the door is shut: three units at the default delay take 1.5 + 3 x 0.75 +
    // 1.5 = 5.25 s.
    engine::Tween::Move(door.get(), doorClosePosition, kDoorSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->isSpawning = false;
    });
}
