/*
 * Holds one chained target and draws a bolt to it. Active sets both ends and shows the object,
 * Trigger follows the target's centre and puts the bolt away once the target is dead or gone, and
 * ApplyDamage reports whether it was struck.
 */
#include "weapons/TeslaSub.h"

#include "engine/core/GameObject.h"

REGISTER_COMPONENT(TeslaSub)

void TeslaSub::Active(engine::Vector3 from, BaseUnit* unit) {
    victim = unit;
    if (startPoint) startPoint->SetPosition(from);
    if (endPoint && unit) {
        engine::Transform* c = unit->BodyCenterPoint();
        endPoint->SetPosition(c ? c->position() : unit->transform()->position());
    }
    gameObject()->SetActive(true);
}

void TeslaSub::Deactive() {
    victim = nullptr;
    gameObject()->SetActive(false);
}

bool TeslaSub::ApplyDamage(const AttackData& atkData) {
    BaseUnit* unit = victim.get();
    // An immortal target keeps its bolt but returns false, so it alone costs no ammunition.
    if (!unit || unit->isDead || unit->isImmortal) return false;
    unit->TakeDamage(atkData);
    return true;
}

void TeslaSub::Trigger() {
    BaseUnit* unit = victim.get();
    if (!unit || unit->isDead) {
        Deactive();
        return;
    }
    if (endPoint) {
        engine::Transform* c = unit->BodyCenterPoint();
        endPoint->SetPosition(c ? c->position() : unit->transform()->position());
        if (hitEffect) hitEffect->SetPosition(endPoint->position());
    }
    DrawBolt();
}
