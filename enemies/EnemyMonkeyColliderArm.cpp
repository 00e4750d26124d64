/*
 * Looks up the monkey on its root object once in Awake and forwards trigger contacts to HitByArm;
 * without a monkey there, contacts are ignored.
 */
#include "enemies/EnemyMonkeyColliderArm.h"

#include "enemies/EnemyMonkey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(EnemyMonkeyColliderArm)

void EnemyMonkeyColliderArm::Awake() {
    if (engine::Transform* root = transform()->root()) owner_ = root->gameObject()->GetComponent<EnemyMonkey>();
}

void EnemyMonkeyColliderArm::OnTriggerEnter2D(engine::Collider2D* other) {
    if (EnemyMonkey* ape = owner_.get()) ape->HitByArm(other);
}
