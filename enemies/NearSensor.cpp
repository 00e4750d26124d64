/*
 * Passes units that enter or leave a circle trigger on to the owning enemy. SensorContact decides
 * whether a touch counts, and its null answer also covers a missing owner, so owner is
 * dereferenced only after that check.
 */
#include "enemies/NearSensor.h"

#include "battle/GameController.h"
#include "core/StaticValue.h"
#include "enemies/BaseEnemy.h"
#include "enemies/SensorContact.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(NearSensor)

void NearSensor::Awake() {
    if (!col) col = GetComponent<engine::CircleCollider2D>();
    if (!owner) owner = transform()->root()->gameObject()->GetComponent<BaseEnemy>();
}

// A missing circle reads as 0, and SetRadius then does nothing.
float NearSensor::Radius() const { return col ? col->radius() : 0.0f; }

void NearSensor::SetRadius(float radius) {
    if (engine::CircleCollider2D* c = col.get()) c->SetRadius(radius);
}

void NearSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (BaseUnit* unit = SensorContact::PlayerUnitOf(owner.get(), other)) owner->OnUnitGetInNearSensor(unit);
}

void NearSensor::OnTriggerExit2D(engine::Collider2D* other) {
    if (BaseUnit* unit = SensorContact::PlayerUnitOf(owner.get(), other)) owner->OnUnitGetOutNearSensor(unit);
}
