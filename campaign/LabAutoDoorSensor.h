#pragma once
// A plain laboratory door, on a child of the door: the hero's arrival slides
// the door 2.35 up, and once it is open the objects behind it show.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class CircleCollider2D;
class Transform;
}  // namespace engine

class LabAutoDoorSensor : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objectShowWhenOpen;

    bool isOpeningDoor = false;

    static constexpr float kRise = 2.35f;
    static constexpr float kSpeed = 2.0f;

    static void DeclareFields(engine::Fields<LabAutoDoorSensor>& f) {
        f.Add("objectShowWhenOpen", &LabAutoDoorSensor::objectShowWhenOpen);
    }
    const char* TypeName() const override { return "LabAutoDoorSensor"; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void ShowObject(bool isShow);

    engine::Vector2 DoorDestination() const { return doorDestination_; }

private:
    engine::CircleCollider2D* sensor_ = nullptr;
    engine::Transform* door_ = nullptr;
    engine::Vector2 doorDestination_{};
};
