#pragma once
// A place through which wave units enter the survival arena. The controller
// hands it units of the kinds it accepts while it is free; the arena then
// starts it. Each kind brings its units in its own way and is busy meanwhile.
#include <vector>

#include "battle/BaseUnit.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "survival/SurvivalEnemy.h"

class SurvivalModeController;

class BaseSpawnLocation : public engine::Component {
public:
    static constexpr float kFarSensorRadius = 30;

    int id = 0;
    int minLevelUnit = 1;
    int maxLevelUnit = 10;
    bool isSpawning = false;
    engine::Ref<engine::Transform> spawnPoint;
    std::vector<SurvivalEnemy> noSpawnTypes;
    std::vector<SurvivalEnemy> spawnUnits;
    float delaySpawn = 0.75f;

    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("spawnPoint", &BaseSpawnLocation::spawnPoint)
            .Add("noSpawnTypes", &BaseSpawnLocation::noSpawnTypes)
            .Add("delaySpawn", &BaseSpawnLocation::delaySpawn);
    }
    const char* TypeName() const override { return "BaseSpawnLocation"; }

    void AddUnit(SurvivalEnemy unit, int minLevel, int maxLevel);
    bool CanSpawn() const { return !isSpawning && !spawnUnits.empty(); }
    bool Accepts(SurvivalEnemy unit) const;
    void Clear() { spawnUnits.clear(); }
    virtual void Spawn() = 0;

    void OnDisable() override;

protected:
    // The survival mode of the battle, or nullptr (logged once).
    static SurvivalModeController* Mode();
    engine::Vector2 SpawnPosition() const;
    // A unit of `kind` at a level of the location's range, started at
    // `position`; nullptr when none can be made (the wave then stops
    // waiting for it).
    BaseUnit* BringUnit(SurvivalEnemy kind, engine::Vector2 position, bool setFarSensor = true);
    // Into GameController's registry and, for wave units, into the wave.
    void Register(BaseUnit* unit, bool asWaveUnit = true);
    // Walks the unit from the location to `destination` with its sensors and
    // behaviour off; `touchImmortal` makes it immortal on the way.
    void WalkIn(BaseUnit* unit, engine::Vector2 destination, bool touchImmortal);

    // The bring-in routine of the routine-driven kinds.
    bool routineRunning_ = false;
    engine::CoroutineId routine_;
};
