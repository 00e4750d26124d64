/*
 * Holds what the spawn places share: a queue of unit kinds, and the steps that turn a kind into a
 * fighting unit. A subclass's Spawn walks the queue, gets each unit from BringUnit, sets it up and
 * passes it to Register. WalkIn is optional and hands the unit to a tween that gives control back
 * on arrival.
 */
#include "survival/BaseSpawnLocation.h"

#include <algorithm>
#include <cmath>

#include "battle/GameController.h"
#include "core/DebugCustom.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "survival/SurvivalModeController.h"
#include "survival/SurvivalUnitBridge.h"

void BaseSpawnLocation::AddUnit(SurvivalEnemy unit, int minLevel, int maxLevel) {
    spawnUnits.push_back(unit);
    // The level range belongs to the location, not to the queued unit: after calls with 1 to 3 and
    // then 5 to 8, both units roll their level from 5 to 8 when BringUnit runs.
    minLevelUnit = minLevel;
    maxLevelUnit = maxLevel;
}

bool BaseSpawnLocation::Accepts(SurvivalEnemy unit) const {
    return std::find(noSpawnTypes.begin(), noSpawnTypes.end(), unit) == noSpawnTypes.end();
}

// Without this reset the routineRunning_ guard would turn away a later start, since the stopped
// routine never reaches its own clean-up.
void BaseSpawnLocation::OnDisable() {
    // The engine stops the routines of a disabled component.
    routineRunning_ = false;
    routine_ = {};
}

SurvivalModeController* BaseSpawnLocation::Mode() {
    GameController* gc = GameController::Instance();
    auto* mode = dynamic_cast<SurvivalModeController*>(gc->modeController.get());
    if (!mode) DebugCustom::LogError("[Survival] The battle has no survival mode");
    return mode;
}

engine::Vector2 BaseSpawnLocation::SpawnPosition() const {
    engine::Transform* t = spawnPoint ? spawnPoint.get() : transform();
    engine::Vector3 p = t->position();
    return {p.x, p.y};
}

BaseUnit* BaseSpawnLocation::BringUnit(SurvivalEnemy kind, engine::Vector2 position, bool setFarSensor) {
    SurvivalModeController* mode = Mode();
    if (!mode) return nullptr;
    int level = engine::Random::Range(minLevelUnit, maxLevelUnit);
    BaseUnit* unit = mode->TakeEnemy(static_cast<int>(kind));
    if (!unit) {
        mode->DropFromWave(kind);
        return nullptr;
    }
    if (setFarSensor) SurvivalUnitBridge::SetFarSensorRadius(unit, kFarSensorRadius);
    unit->Active(static_cast<int>(kind), level, position);
    return unit;
}

void BaseSpawnLocation::Register(BaseUnit* unit, bool asWaveUnit) {
    GameController::Instance()->AddUnit(unit->gameObject(), unit);
    // Units registered with asWaveUnit false are known to GameController but not to the survival
    // mode.
    if (asWaveUnit)
        if (SurvivalModeController* mode = Mode()) mode->AddUnit(unit);
}

void BaseSpawnLocation::WalkIn(BaseUnit* unit, engine::Vector2 destination, bool touchImmortal) {
    engine::Vector3 from = transform()->position();
    float distance = std::hypot(destination.x - from.x, destination.y - from.y);
    // Constant pace, measured from the location's own position: 6 units at speed 3 take 2 s.
    float duration = distance / SurvivalUnitBridge::MoveSpeed(unit);
    engine::Ref<BaseUnit> ref(unit);
    float selfX = from.x;
    engine::Tween::Move(unit->transform(), destination, duration)
        .SetEase(engine::Ease::Linear)
        .OnStart([ref, destination, selfX, touchImmortal] {
            BaseUnit* u = ref.get();
            if (!u) return;
            if (touchImmortal) u->isImmortal = true;
            if (auto* body = u->Rigid()) body->SetSimulated(false);
            SurvivalUnitBridge::SetDestinationMove(u, destination);
            SurvivalUnitBridge::Face(u, destination.x >= selfX);
            SurvivalUnitBridge::PlayAnimationMove(u);
            u->SetEnabled(false);
        })
        .OnComplete([ref, touchImmortal] {
            BaseUnit* u = ref.get();
            // A unit that died on the way is left as it is; restoring physics, sensors and
            // behaviour would set a dead unit going again.
            if (!u || u->isDead) return;
            if (touchImmortal) u->isImmortal = false;
            if (auto* body = u->Rigid()) body->SetSimulated(true);
            SurvivalUnitBridge::PlayAnimationIdle(u);
            SurvivalUnitBridge::ActiveSensor(u, true);
            u->SetEnabled(true);
        });
}
