#pragma once
// Helicopters fly in at the camera's right air point, one every `delay`.
#include "survival/BaseSpawnLocation.h"

class LocationHelicopter : public BaseSpawnLocation {
public:
    float delay = 2;

    static void DeclareFields(engine::Fields<LocationHelicopter>& f) {
        BaseSpawnLocation::DeclareFields(f);
        f.Add("delay", &LocationHelicopter::delay);
    }
    const char* TypeName() const override { return "LocationHelicopter"; }

    void Spawn() override;

private:
    engine::Coroutine BringIn();
};
