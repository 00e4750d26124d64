#pragma once
// Units ride an elevator down 7.5 units in 3 s and step off; it waits 2 s
// and rises again in 2 s: busy 7 s whatever it carries.
#include "survival/BaseSpawnLocation.h"

class LocationElevator : public BaseSpawnLocation {
public:
    static constexpr float kDrop = 7.5f;
    static constexpr float kDownSeconds = 3;
    static constexpr float kWaitSeconds = 2;
    static constexpr float kUpSeconds = 2;
    engine::Vector2 startPosition, endPosition;
    std::vector<engine::Ref<BaseUnit>> units;

    static void DeclareFields(engine::Fields<LocationElevator>& f) { BaseSpawnLocation::DeclareFields(f); }
    const char* TypeName() const override { return "LocationElevator"; }

    void Spawn() override;
    void Awake() override;

private:
    void GoDown();
    void Unload();
};
