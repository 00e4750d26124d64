/*
 * Hurts the hero on contact while the boss is smashing. Unlike the landing hit box it stays shown
 * after a hit, so a hero who leaves and enters again is hurt again.
 */
#include "bosses/BossMegatronWeapon.h"

#include "battle/GameController.h"
#include "bosses/BossMegatron.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

REGISTER_COMPONENT(BossMegatronWeapon)

void BossMegatronWeapon::Awake() {
    if (engine::Transform* root = transform()->root()) boss = root->gameObject()->GetComponent<BossMegatron>();
}

void BossMegatronWeapon::Show(bool show) { gameObject()->SetActive(show); }

void BossMegatronWeapon::OnTriggerEnter2D(engine::Collider2D* other) {
    BossMegatron* owner = boss.get();
    // IsSmashing is tested as well as the contact itself, so a touch outside a smash, or after the
    // boss's death, does no harm.
    if (!other || !owner || !owner->IsSmashing || owner->isDead) return;
    // The tag and the unit are looked up on the root, so a touch on any child collider of the hero
    // counts.
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (!root->CompareTag(StaticValue::TAG_PLAYER)) return;
    BaseUnit* unit = GameController::Exists() ? GameController::Instance()->FindUnit(root) : nullptr;
    if (!unit) return;
    unit->TakeDamage(AttackData(owner, owner->SmashDamage(), 0, false, WeaponType::NormalGun, -1));
    ++hits_;
}
