#pragma once
// A survival arena: the camera limits, the hero's entry point, the camera's
// first point and the spawn locations through which the waves come in.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "survival/BaseSpawnLocation.h"
#include "survival/SurvivalEnemy.h"

class MapSurvival : public engine::Component {
public:
    engine::Ref<engine::Transform> marginLeft, marginTop, marginRight, marginBottom;
    engine::Ref<engine::Transform> playerSpawnPoint;
    engine::Ref<engine::Transform> cameraInitialPoint;
    std::vector<engine::Ref<BaseSpawnLocation>> locations;

    static void DeclareFields(engine::Fields<MapSurvival>& f) {
        f.Add("marginLeft", &MapSurvival::marginLeft)
            .Add("marginTop", &MapSurvival::marginTop)
            .Add("marginRight", &MapSurvival::marginRight)
            .Add("marginBottom", &MapSurvival::marginBottom)
            .Add("playerSpawnPoint", &MapSurvival::playerSpawnPoint)
            .Add("cameraInitialPoint", &MapSurvival::cameraInitialPoint)
            .Add("locations", &MapSurvival::locations);
    }
    const char* TypeName() const override { return "MapSurvival"; }

    void Init();
    void SetLocationId();
    void SetDefaultMapMargin();
    // Ids, in list order, of the free locations that accept the kind.
    std::vector<int> GetLocationCanSpawnUnit(SurvivalEnemy unit) const;
    // True when some location, free or busy, accepts the kind.
    bool HasLocationFor(SurvivalEnemy unit) const;
    void AddUnitToSpawnLocation(SurvivalEnemy enemy, int locationId, int minLevelUnit, int maxLevelUnit);
    // Starts every location that is free and has units queued.
    void Spawn();
};
