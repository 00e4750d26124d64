/*
 * Turns a touched collider into the player unit behind it, or null.
 */
#include "enemies/SensorContact.h"

#include "battle/GameController.h"
#include "core/StaticValue.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

// The tag is read from the root object, so a collider on a child counts for its unit.
BaseUnit* SensorContact::PlayerUnitOf(BaseEnemy* owner, engine::Collider2D* other) {
    if (!owner || owner->isDead || !other) return nullptr;
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (!root->CompareTag(StaticValue::TAG_PLAYER)) return nullptr;
    if (!GameController::Exists()) return nullptr;
    return GameController::Instance()->GetUnit(root);
}
