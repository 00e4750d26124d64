/*
 * Turns the first touch between the landing hit box and the hero into damage and a knock-down,
 * then switches the box off. The boss supplies the damage, and GameController maps the touched
 * object to its unit.
 */
#include "bosses/BossMegatronColliderGround.h"

#include "battle/GameController.h"
#include "bosses/BossMegatron.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

REGISTER_COMPONENT(BossMegatronColliderGround)

void BossMegatronColliderGround::Awake() {
    if (engine::Transform* root = transform()->root()) boss = root->gameObject()->GetComponent<BossMegatron>();
}

void BossMegatronColliderGround::Show(bool show) { gameObject()->SetActive(show); }

void BossMegatronColliderGround::OnTriggerEnter2D(engine::Collider2D* other) {
    // After the first hit the object is inactive, so a second contact reported in the same step,
    // say from another of the hero's colliders, is dropped here.
    if (!other || !gameObject()->activeInHierarchy()) return;
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (!root->CompareTag(StaticValue::TAG_PLAYER)) return;
    BossMegatron* owner = boss.get();
    BaseUnit* unit = GameController::Exists() ? GameController::Instance()->FindUnit(root) : nullptr;
    if (unit && owner) {
        unit->TakeDamage(AttackData(owner, owner->JumpDamage(), 0, false, WeaponType::NormalGun, -1));
        ++hits_;
        // Checked after the damage, so a hero killed by the landing is not knocked back as well.
        if (!unit->isDead) unit->FallBackward(1.5f);
    }
    // One hit per landing.
    Show(false);
}
