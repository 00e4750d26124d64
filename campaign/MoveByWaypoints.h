#pragma once
// Moves its object along a list of points at a steady speed, from the first
// point on; around and around when looping, otherwise once to the last point.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

class MoveByWaypoints : public engine::Component {
public:
    bool startOnAwake = true;
    bool loop = true;
    float speed = 1;  // units per second
    std::vector<engine::Ref<engine::Transform>> waypoints;
    int nextPointIndex = 1;

    static void DeclareFields(engine::Fields<MoveByWaypoints>& f) {
        f.Add("startOnAwake", &MoveByWaypoints::startOnAwake)
            .Add("loop", &MoveByWaypoints::loop)
            .Add("speed", &MoveByWaypoints::speed)
            .Add("waypoints", &MoveByWaypoints::waypoints);
    }
    const char* TypeName() const override { return "MoveByWaypoints"; }

    void Start() override;
    void StartMove();
    void StopMove();
    bool IsMoving() const { return moving_; }

private:
    void OnStepComplete();
    bool moving_ = false;
};
