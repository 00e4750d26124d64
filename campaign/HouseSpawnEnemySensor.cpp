/*
 * Passes the hero's arrival on to the house component of the parent object, or logs an error if
 * the parent has none.
 */
#include "campaign/HouseSpawnEnemySensor.h"

#include "campaign/HouseSpawnEnemy.h"
#include "campaign/TriggerUtils.h"
#include "core/DebugCustom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(HouseSpawnEnemySensor)

void HouseSpawnEnemySensor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!TriggerUtils::IsPlayerRoot(other)) return;
    engine::Transform* parent = transform()->parent();
    HouseSpawnEnemy* house = parent ? parent->gameObject()->GetComponent<HouseSpawnEnemy>() : nullptr;
    if (house)
        house->Open();
    else
        DebugCustom::LogError("[HouseSpawnEnemySensor] No house on the parent");
    // The sensor goes off in both cases, so a misplaced one logs its error once, not at each new
    // contact.
    gameObject()->SetActive(false);
}
