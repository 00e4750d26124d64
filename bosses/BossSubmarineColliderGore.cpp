/*
 * Turns the charge box's first contact with the player into one hit. The submarine shows the box,
 * the trigger handler checks the other collider's root, applies damage, push and shake, and then
 * hides the box.
 */
#include "bosses/BossSubmarineColliderGore.h"

#include "battle/BaseUnit.h"
#include "battle/CameraFollow.h"
#include "bosses/BossSubmarine.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

REGISTER_COMPONENT(BossSubmarineColliderGore)

void BossSubmarineColliderGore::Awake() {
    if (!boss) boss = transform()->root()->gameObject()->GetComponent<BossSubmarine>();
}

void BossSubmarineColliderGore::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !gameObject()->activeInHierarchy()) return;
    // The root is tested, so a collider on any child of the player counts.
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (!root->CompareTag(StaticValue::TAG_PLAYER)) return;
    BaseUnit* unit = root->GetComponent<BaseUnit>();
    BossSubmarine* owner = boss.get();
    if (!unit || !owner) return;
    AttackData hit(owner, owner->GoreDamage(), 0, false, WeaponType::NormalGun, -1);
    unit->TakeDamage(hit);
    const engine::Vector2 r = unit->transform()->right();
    unit->AddForce({r.x, r.y, 0}, kPushForce, engine::ForceMode2D::Impulse);
    if (CameraFollow* camera = CameraFollow::Find()) camera->AddShake(0.3f, 0.5f);
    // Hiding the box last limits a charge to one hit, even if the player has several colliders.
    gameObject()->SetActive(false);
}
