/*
 * Finds who wields a weapon by climbing to the root of its tree and, when a vehicle is there,
 * taking its player instead.
 */
#include "battle/Shooter.h"

#include "battle/BaseUnit.h"
#include "battle/Vehicle.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

Shooter* Shooter::Of(engine::GameObject* weaponObject) {
    if (!weaponObject) return nullptr;
    engine::Transform* root = weaponObject->transform()->root();
    if (!root) return nullptr;
    BaseUnit* unit = root->gameObject()->GetComponent<BaseUnit>();
    if (auto* vehicle = dynamic_cast<Vehicle*>(unit)) unit = vehicle->Player();
    // A sideways cast from BaseUnit to Shooter; a null unit gives nullptr.
    return dynamic_cast<Shooter*>(unit);
}
