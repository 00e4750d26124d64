/*
 * Turns trigger contacts of the hero's sensor into additions to and removals from the Dudod's list
 * of near units. The Dudod is taken from the root object in Awake, and without one both callbacks
 * do nothing.
 */
#include "player/ColliderDetectNearbyEnemies.h"

#include "battle/GameController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "player/Dudod.h"

REGISTER_COMPONENT(ColliderDetectNearbyEnemies)

// The scene's service of that kind, without making one.
template <class T>
T* Live() {
    return T::Exists() ? T::Instance() : engine::World::Get().FindObjectOfType<T>();
}

void ColliderDetectNearbyEnemies::Awake() {
    if (engine::Transform* root = transform()->root()) dudod = root->gameObject()->GetComponent<Dudod>();
}

BaseUnit* ColliderDetectNearbyEnemies::EnemyOf(engine::Collider2D* other) const {
    // Trigger colliders don't count, so a unit is noticed by its solid collider.
    if (!other || other->isTrigger()) return nullptr;
    engine::Transform* root = other->transform()->root();
    if (!root || !root->gameObject()->CompareTag("Enemy")) return nullptr;
    if (!Live<GameController>()) return nullptr;
    BaseUnit* unit = Live<GameController>()->FindUnit(root->gameObject());
    // Enter and exit share this filter. Units that die or are switched off inside the sensor are
    // dropped by Dudod::Attack instead.
    if (!unit || !unit->IsEffectMeleeWeapon()) return nullptr;
    return unit;
}

void ColliderDetectNearbyEnemies::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!dudod) return;
    if (BaseUnit* unit = EnemyOf(other)) dudod->OnEnemyEnterNearby(unit);
}

void ColliderDetectNearbyEnemies::OnTriggerExit2D(engine::Collider2D* other) {
    if (!dudod) return;
    if (BaseUnit* unit = EnemyOf(other)) dudod->OnEnemyExitNearby(unit);
}
