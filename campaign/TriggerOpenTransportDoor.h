#pragma once
// A door passage upstairs: its start door slides open when the stage starts;
// the hero walking in then goes through it behind a fade to black and comes
// out upstairs at `playerPoint`, with the camera's left limit at the upstairs
// wall, and the end door closes behind him. The trigger answers only once
// the start door is open, and only once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {
class BoxCollider2D;
}

class TriggerOpenTransportDoor : public engine::Component {
public:
    engine::Ref<engine::Transform> startDoor, startDoorOpenPosition, endDoor, endDoorOpenPosition, playerPoint;
    engine::Ref<engine::GameObject> wallLockLeftUpstairs;
    std::vector<engine::Ref<engine::GameObject>> objectsHide, objectsShow;

    bool isOpeningDoor = false, isClosingDoor = false;

    static constexpr float kDoorSpeed = 2.0f;
    static constexpr float kFadingTime = 2.0f;

    static void DeclareFields(engine::Fields<TriggerOpenTransportDoor>& f) {
        f.Add("startDoor", &TriggerOpenTransportDoor::startDoor)
            .Add("startDoorOpenPosition", &TriggerOpenTransportDoor::startDoorOpenPosition)
            .Add("endDoor", &TriggerOpenTransportDoor::endDoor)
            .Add("endDoorOpenPosition", &TriggerOpenTransportDoor::endDoorOpenPosition)
            .Add("playerPoint", &TriggerOpenTransportDoor::playerPoint)
            .Add("wallLockLeftUpstairs", &TriggerOpenTransportDoor::wallLockLeftUpstairs)
            .Add("objectsHide", &TriggerOpenTransportDoor::objectsHide)
            .Add("objectsShow", &TriggerOpenTransportDoor::objectsShow);
    }
    const char* TypeName() const override { return "TriggerOpenTransportDoor"; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void LoadObjects();
    void MovePlayerUpstairs();
    void CloseDestinationDoor();

    engine::Vector2 StartDoorClosedPosition() const { return startDoorClosedPosition_; }
    engine::Vector2 EndDoorClosedPosition() const { return endDoorClosedPosition_; }
    bool IsUsed() const { return used_; }

private:
    engine::BoxCollider2D* triggerPlayerEnter_ = nullptr;
    engine::Vector2 startDoorClosedPosition_{}, endDoorClosedPosition_{};
    bool used_ = false;
};
