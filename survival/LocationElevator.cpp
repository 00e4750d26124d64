/*
 * Loads the whole queue at once onto a moving platform, with the units switched off and immortal
 * while they ride. Tween and timer callbacks then chain the stages: down, unload, wait, up.
 * isSpawning stays true along the whole chain and is what turns away a second Spawn.
 */
#include "survival/LocationElevator.h"

#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "survival/SurvivalUnitBridge.h"

REGISTER_COMPONENT(LocationElevator)

void LocationElevator::Awake() {
    engine::Vector3 p = transform()->position();
    startPosition = {p.x, p.y};
    // With the platform at y = 10 the lower stop is at 2.5.
    endPosition = {p.x, p.y - kDrop};
}

void LocationElevator::Spawn() {
    if (isSpawning) return;
    engine::Vector2 at = SpawnPosition();
    for (SurvivalEnemy kind : spawnUnits) {
        BaseUnit* unit = BringUnit(kind, {at.x + engine::Random::Range(-1.5f, 1.5f), at.y});
        if (!unit) continue;
        // As a child of the platform the unit is carried by the platform's tween and needs no
        // movement of its own.
        unit->transform()->SetParent(transform(), true);
        SurvivalUnitBridge::SetSpawnFlags(unit, true, false, true);
        SurvivalUnitBridge::ActiveSensor(unit, false);
        unit->isImmortal = true;
        if (auto* body = unit->Rigid()) body->SetSimulated(false);
        SurvivalUnitBridge::Face(unit, engine::Random::Range(0, 1) == 1);
        SurvivalUnitBridge::PlayAnimationIdle(unit);
        unit->SetEnabled(false);
        units.emplace_back(unit);
        Register(unit);
    }
    // The riders are held in `units` from here on, so the queue can be emptied before the ride.
    Clear();
    GoDown();
}

void LocationElevator::GoDown() {
    isSpawning = true;
    engine::Ref<LocationElevator> self(this);
    engine::Tween::MoveY(transform(), endPosition.y, kDownSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->Unload();
    });
}

void LocationElevator::Unload() {
    for (auto& ref : units) {
        BaseUnit* unit = ref.get();
        if (!unit) continue;
        unit->transform()->SetParent(nullptr, true);
        // Dead riders are still detached, or they would rise with the platform, but they are not
        // switched back on.
        if (unit->isDead) continue;
        unit->isImmortal = false;
        if (auto* body = unit->Rigid()) body->SetSimulated(true);
        SurvivalUnitBridge::ActiveSensor(unit, true);
        unit->SetEnabled(true);
    }
    units.clear();
    engine::Ref<LocationElevator> self(this);
    Invoke("Return", kWaitSeconds, [self] {
        if (!self) return;
        engine::Tween::MoveY(self->transform(), self->startPosition.y, kUpSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (self) self->isSpawning = false;
            });
    });
}
