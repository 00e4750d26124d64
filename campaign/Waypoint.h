#pragma once
// A point of a path in the scene, with what a walker does there (scene data;
// nothing reads the action yet).
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

enum class WaypointAction { Move = 0, Camp = 1, Jump = 2, Crouch = 3, CrouchMoveForward = 4, JumpForward = 5 };

class Waypoint : public engine::Component {
public:
    WaypointAction action = WaypointAction::Move;

    static void DeclareFields(engine::Fields<Waypoint>& f) { f.Add("action", &Waypoint::action); }
    const char* TypeName() const override { return "Waypoint"; }
};
