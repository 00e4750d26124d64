#pragma once
// A lift that rides once: when the hero steps in it closes its sides, drops
// its roof and entry trigger, waits a second and carries its base to the
// destination's height, then opens its sides and stops for good.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"

class Elevator : public engine::Component {
public:
    engine::Ref<engine::Transform> destination;
    engine::Ref<engine::Collider2D> top;
    engine::Ref<engine::Transform> baseElevator;
    float moveSpeed = 1;
    std::vector<engine::Ref<engine::Collider2D>> sideColliders;
    bool isMoving = false;
    engine::Ref<engine::BoxCollider2D> trigger;

    static void DeclareFields(engine::Fields<Elevator>& f) {
        f.Add("destination", &Elevator::destination)
            .Add("top", &Elevator::top)
            .Add("baseElevator", &Elevator::baseElevator)
            .Add("moveSpeed", &Elevator::moveSpeed)
            .Add("sideColliders", &Elevator::sideColliders);
    }
    const char* TypeName() const override { return "Elevator"; }

    bool HasArrived() const { return arrived_; }
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void ShowSides(bool show);
    bool boarded_ = false;
    bool arrived_ = false;
};
