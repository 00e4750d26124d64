#pragma once
// Bombers cross from right to left, one every `delay`; they are no wave
// units (they leave), so they never count toward the kill target.
#include "survival/BaseSpawnLocation.h"

class LocationBombardier : public BaseSpawnLocation {
public:
    float delay = 2;

    static void DeclareFields(engine::Fields<LocationBombardier>& f) {
        BaseSpawnLocation::DeclareFields(f);
        f.Add("delay", &LocationBombardier::delay);
    }
    const char* TypeName() const override { return "LocationBombardier"; }

    void Spawn() override;

private:
    engine::Coroutine BringIn();
};
