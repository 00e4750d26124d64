/*
 * Opens the parent door on the hero's contact. Start works out where the door must end and hides
 * the listed objects; the trigger starts the slide, and Update moves the door until it arrives,
 * then shows them.
 */
#include "campaign/LabAutoDoorSensor.h"

#include "campaign/SpawnerUtils.h"
#include "campaign/TriggerUtils.h"
#include "core/DebugCustom.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"

REGISTER_COMPONENT(LabAutoDoorSensor)

void LabAutoDoorSensor::Start() {
    sensor_ = gameObject()->GetComponent<engine::CircleCollider2D>();
    if (!sensor_) DebugCustom::LogError("[LabAutoDoorSensor] No circle sensor");
    door_ = transform()->parent();
    if (!door_) DebugCustom::LogError("[LabAutoDoorSensor] No door above the sensor");
    const engine::Vector3 p = door_ ? door_->position() : transform()->position();
    // The goal is fixed from the closed position: a door at y = 1 ends at 3.35. Working it out
    // during the slide would move the goal along with the door.
    doorDestination_ = {p.x, p.y + kRise};
    ShowObject(false);
}

void LabAutoDoorSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    // A sensor without a door stops here, so Update does not slide a missing door.
    if (isOpeningDoor || !door_ || !TriggerUtils::IsPlayerRoot(other)) return;
    isOpeningDoor = true;
    // isOpeningDoor is cleared on arrival, so the disabled sensor is what keeps the door from
    // being opened again.
    if (sensor_) sensor_->SetEnabled(false);
    SpawnerUtils::PlaySfx("sfx_door_open");
}

void LabAutoDoorSensor::Update() {
    if (!isOpeningDoor) return;
    if (SpawnerUtils::SlideDoor(door_, doorDestination_, kSpeed * engine::Time::deltaTime)) {
        isOpeningDoor = false;
        ShowObject(true);
    }
}

void LabAutoDoorSensor::ShowObject(bool isShow) {
    for (const auto& obj : objectShowWhenOpen)
        if (obj) obj->SetActive(isShow);
}
