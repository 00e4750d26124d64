/*
 * Turns the first touch of the hero during a charge into one hit, using the tank found at the
 * hierarchy root for the damage, and then switches its own object off until the next Show.
 */
#include "bosses/BossMegatankColliderWheel.h"

#include "battle/CameraFollow.h"
#include "battle/GameController.h"
#include "bosses/BossMegatank.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

REGISTER_COMPONENT(BossMegatankColliderWheel)

void BossMegatankColliderWheel::Awake() {
    // Works only if the tank is the root of the hierarchy at this moment.
    if (engine::Transform* root = transform()->root()) boss = root->gameObject()->GetComponent<BossMegatank>();
}

void BossMegatankColliderWheel::Show(bool show) { gameObject()->SetActive(show); }

void BossMegatankColliderWheel::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !gameObject()->activeInHierarchy()) return;
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (!root->CompareTag(StaticValue::TAG_PLAYER)) return;
    BossMegatank* owner = boss.get();
    BaseUnit* unit = GameController::Exists() ? GameController::Instance()->FindUnit(root) : nullptr;
    if (unit && owner) {
        // Damage is read at contact, so a tank that falls to half health in mid-charge hits with
        // its rage value.
        const AttackData data(owner, owner->GoreDamage(), 0, false, WeaponType::NormalGun, -1);
        unit->TakeDamage(data);
        ++hits_;
        if (!unit->isDead) unit->FallBackward(1.5f);
    }
    if (soundHit && SoundManager::Instance()) SoundManager::Instance()->PlaySfx(soundHit);
    if (CameraFollow* cam = CameraFollow::Find()) cam->AddShake(0.3f, 0.5f);
    // One hit per charge.
    Show(false);
}
