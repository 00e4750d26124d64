#pragma once
// Units walk in from the side to a point near `startPosition`, one every
// `delaySpawn`; busy for n x 0.75 s.
#include "survival/BaseSpawnLocation.h"

class LocationGround : public BaseSpawnLocation {
public:
    engine::Ref<engine::Transform> startPosition;

    static void DeclareFields(engine::Fields<LocationGround>& f) {
        BaseSpawnLocation::DeclareFields(f);
        f.Add("startPosition", &LocationGround::startPosition);
    }
    const char* TypeName() const override { return "LocationGround"; }

    void Spawn() override;

private:
    engine::Coroutine BringIn();
};
