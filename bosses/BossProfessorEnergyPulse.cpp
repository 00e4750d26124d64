/*
 * Damages the units inside the professor's beam at a fixed tick and places the glow at its end.
 * Enter and Leave keep the victim list from trigger contacts, LateUpdate casts the line and runs
 * the damage timer, and Active resets both list and timer. The cast moves only the glow; who is
 * hurt depends on the contacts.
 */
#include "bosses/BossProfessorEnergyPulse.h"

#include <algorithm>

#include "bosses/BossProfessor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"

REGISTER_COMPONENT(BossProfessorEnergyPulse)

void BossProfessorEnergyPulse::Awake() {
    // The boss must sit on the root of the beam's hierarchy; otherwise no damage is dealt.
    boss = transform()->root()->GetComponent<BossProfessor>();
    pulseVictims.reserve(4);
}

void BossProfessorEnergyPulse::Active(bool isActive) {
    // Areas that are switched off report no leaving: a new sweep starts
    // with nobody inside until the contacts say so.
    pulseVictims.clear();
    timerApplyDamage = 0;
    gameObject()->SetActive(isActive);
}

void BossProfessorEnergyPulse::LateUpdate() {
    engine::Transform* from = castPoint.get();
    engine::Transform* to = destinationPoint.get();
    if (from && to) {
        const engine::Vector3 a = from->position();
        const engine::Vector3 b = to->position();
        const engine::RaycastHit2D hit = engine::Physics2D::Linecast({a.x, a.y}, {b.x, b.y}, collisionMask);
        hasHit = static_cast<bool>(hit);
        if (engine::Transform* glow = hitEffect.get()) {
            // With nothing in the way the glow sits at the far end of the beam.
            const engine::Vector2 at = hasHit ? hit.point : engine::Vector2{b.x, b.y};
            glow->SetPosition({at.x, at.y, 0});
        }
    }
    ApplyDamage();
}

void BossProfessorEnergyPulse::ApplyDamage() {
    timerApplyDamage += engine::Time::deltaTime;
    // A unit that enters waits for the running tick to end, so its first damage can come at once
    // or almost a full kTick later.
    if (timerApplyDamage < kTick) return;
    timerApplyDamage = 0;
    if (!boss || !boss->professorStats) return;
    const AttackData data(boss, boss->professorStats->EnergyPulseDamage(), 0, false, WeaponType::NormalGun, -1);
    for (const Victim& v : pulseVictims)
        if (BaseUnit* unit = v.unit.get()) unit->TakeDamage(data);
}

void BossProfessorEnergyPulse::Enter(BaseUnit* unit) {
    if (!unit) return;
    for (Victim& v : pulseVictims) {
        if (v.unit.get() == unit) {
            // A unit with two colliders inside counts 2. When one leaves, 1 remains and it still
            // takes damage; a plain list would have dropped it.
            ++v.contacts;
            return;
        }
    }
    pulseVictims.push_back({unit, 1});
}

void BossProfessorEnergyPulse::Leave(BaseUnit* unit) {
    auto it = std::find_if(pulseVictims.begin(), pulseVictims.end(),
                           [unit](const Victim& v) { return v.unit.get() == unit; });
    if (it == pulseVictims.end()) return;
    if (--it->contacts <= 0) pulseVictims.erase(it);
}

// Listed means inside, since Leave removes an entry as its last contact ends.
bool BossProfessorEnergyPulse::Holds(const BaseUnit* unit) const {
    return std::any_of(pulseVictims.begin(), pulseVictims.end(),
                       [unit](const Victim& v) { return v.unit.get() == unit; });
}
