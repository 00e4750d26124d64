/*
 * Brings the queue in on foot from a coroutine: each unit appears at the spawn position, walks to
 * a scattered point with its sensors off, and is registered at once rather than on arrival.
 */
#include "survival/LocationGround.h"

#include "engine/core/Random.h"
#include "survival/SurvivalUnitBridge.h"

REGISTER_COMPONENT(LocationGround)

namespace {
bool AlwaysWalks(SurvivalEnemy kind) {
    return kind == SurvivalEnemy::Knife || kind == SurvivalEnemy::Monkey || kind == SurvivalEnemy::Fire;
}
}  // namespace

void LocationGround::Spawn() {
    if (routineRunning_) return;
    routineRunning_ = true;
    routine_ = StartCoroutine(BringIn());
}

engine::Coroutine LocationGround::BringIn() {
    isSpawning = true;
    // The queue is read afresh each round.
    for (size_t i = 0; i < spawnUnits.size(); ++i) {
        SurvivalEnemy kind = spawnUnits[i];
        if (BaseUnit* unit = BringUnit(kind, SpawnPosition())) {
            // These three kinds can always move; another kind needs a roll above 70, so 71 passes
            // and 70 does not.
            bool canMove = AlwaysWalks(kind) || engine::Random::Range(1, 100) > 70;
            bool runPass = engine::Random::Range(1, 10) < 6;
            SurvivalUnitBridge::SetSpawnFlags(unit, canMove, false, runPass);
            SurvivalUnitBridge::ActiveSensor(unit, false);
            // Without a startPosition the units gather around the location itself. A target at x =
            // 10 gives destinations between 8 and 12.
            engine::Transform* target = startPosition ? startPosition.get() : transform();
            engine::Vector3 p = target->position();
            WalkIn(unit, {p.x + engine::Random::Range(-2.0f, 2.0f), p.y}, true);
            Register(unit);
        }
        co_await engine::WaitForSeconds{delaySpawn};
    }
    isSpawning = false;
    Clear();
    routineRunning_ = false;
    routine_ = {};
}
