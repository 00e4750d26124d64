/*
 * Turns trigger contacts into Enter and Leave calls on the beam, which keeps the count of contacts
 * for each unit.
 */
#include "bosses/BossProfessorColliderPulse.h"

#include "battle/GameController.h"
#include "bosses/BossProfessorEnergyPulse.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"

REGISTER_COMPONENT(BossProfessorColliderPulse)

namespace {
// Looks at the root because the collider may sit on a child; null means no game, another tag or an
// unregistered unit.
BaseUnit* HeroSide(engine::Collider2D* other) {
    if (!other || !GameController::Exists()) return nullptr;
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (!root->CompareTag(StaticValue::TAG_PLAYER)) return nullptr;
    return GameController::Instance()->FindUnit(root);
}
}  // namespace

void BossProfessorColliderPulse::OnTriggerEnter2D(engine::Collider2D* other) {
    if (BossProfessorEnergyPulse* beam = pulse.get()) beam->Enter(HeroSide(other));
}

void BossProfessorColliderPulse::OnTriggerExit2D(engine::Collider2D* other) {
    if (BossProfessorEnergyPulse* beam = pulse.get()) beam->Leave(HeroSide(other));
}
