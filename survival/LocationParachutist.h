#pragma once
// Units drop in at once anywhere between two points; never busy.
#include "survival/BaseSpawnLocation.h"

class LocationParachutist : public BaseSpawnLocation {
public:
    engine::Ref<engine::Transform> mostLeftPoint, mostRightPoint;

    static void DeclareFields(engine::Fields<LocationParachutist>& f) {
        BaseSpawnLocation::DeclareFields(f);
        f.Add("mostLeftPoint", &LocationParachutist::mostLeftPoint)
            .Add("mostRightPoint", &LocationParachutist::mostRightPoint);
    }
    const char* TypeName() const override { return "LocationParachutist"; }

    void Spawn() override;
};
