/*
 * Looks up the MilitaryBase on the direct parent in Start and calls its OnAlarm whenever a
 * collider that TriggerUtils::IsPlayerRoot accepts enters the trigger.
 */
#include "campaign/MilitaryBaseSensor.h"

#include "campaign/MilitaryBase.h"
#include "campaign/TriggerUtils.h"
#include "core/DebugCustom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"

REGISTER_COMPONENT(MilitaryBaseSensor)

void MilitaryBaseSensor::Start() {
    if (!gameObject()->GetComponent<engine::CircleCollider2D>()) DebugCustom::LogError("Military Base Sensor NULL");
    engine::Transform* parent = transform()->parent();
    office_ = parent ? parent->gameObject()->GetComponent<MilitaryBase>() : nullptr;
    if (!office_) DebugCustom::LogError("Military Base NULL");
}

void MilitaryBaseSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    // A lookup that found no base was already logged in Start, so contacts are dropped quietly
    // here.
    if (!office_ || !TriggerUtils::IsPlayerRoot(other)) return;
    office_->OnAlarm();
}
