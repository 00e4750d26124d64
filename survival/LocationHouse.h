#pragma once
// Units come out of a house: the door slides up, they walk out one every
// `delaySpawn`, the door slides back; busy from opening to closing.
#include "survival/BaseSpawnLocation.h"

class LocationHouse : public BaseSpawnLocation {
public:
    static constexpr float kDoorRise = 1.4f;
    static constexpr float kDoorSeconds = 1.5f;
    engine::Ref<engine::Transform> door;
    engine::Vector2 doorClosePosition;

    static void DeclareFields(engine::Fields<LocationHouse>& f) {
        BaseSpawnLocation::DeclareFields(f);
        f.Add("door", &LocationHouse::door);
    }
    const char* TypeName() const override { return "LocationHouse"; }

    void Spawn() override;
    void Start() override;

private:
    engine::Coroutine BringIn();
    void OpenDoor();
};
