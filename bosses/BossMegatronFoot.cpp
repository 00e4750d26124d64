/*
 * Registers the foot as a separate target and forwards what hits it to the boss, so the two share
 * one health pool. The foot's own health takes no part: damage and the health share both go
 * through the boss.
 */
#include "bosses/BossMegatronFoot.h"

#include "battle/GameController.h"
#include "bosses/BossMegatron.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(BossMegatronFoot)

void BossMegatronFoot::Awake() {
    BaseUnit::Awake();
    if (engine::Transform* root = transform()->root()) boss = root->gameObject()->GetComponent<BossMegatron>();
}

void BossMegatronFoot::OnEnable() {
    if (GameController::Exists()) GameController::Instance()->AddUnit(gameObject(), this);
}

void BossMegatronFoot::OnDisable() {
    if (!GameController::Exists()) return;
    GameController* gc = GameController::Instance();
    // The entry is removed if it still belongs to this foot; another unit registered for the same
    // object stays.
    if (gc->FindUnit(gameObject()) == this) gc->RemoveUnit(gameObject());
}

void BossMegatronFoot::TakeDamage(const AttackData& attackData) {
    BossMegatron* owner = boss.get();
    if (!owner) return;
    // The foot's share works on its own copy: the shot's record stays whole
    // for any other victim.
    AttackData reduced = attackData;
    // A hit of 25 reaches the boss as 20. BaseUnit::TakeDamage is not called, so the hit is
    // counted once.
    reduced.damage *= kDamageFactor;
    owner->TakeDamage(reduced);
}

float BossMegatronFoot::HpPercent() const {
    const BossMegatron* owner = boss.get();
    return owner ? owner->HpPercent() : 0;
}
