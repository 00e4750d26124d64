/*
 * Keeps a list of the units in the pool and damages them at intervals. The enter and exit triggers
 * turn a collider into its unit through UnitOf and count contacts in victims_, Update deals the
 * ticks, and the UnitDie listener set up in Awake takes the dead off the list.
 */
#include "campaign/PoisonWater.h"

#include "battle/BaseUnit.h"
#include "battle/GameController.h"
#include "battle/UnitDieData.h"
#include "core/EventDispatcher.h"
#include "core/SoundManager.h"
#include "core/StaticValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(PoisonWater)

void PoisonWater::Awake() {
    if (!col) col = GetComponent<engine::BoxCollider2D>();
    victims_.reserve(8);
    tick_.reserve(8);
    EventDispatcher::Instance()->RegisterListener<UnitDieData>(
        EventID::UnitDie, [this](EventDispatcher::Sender, UnitDieData& d) { Remove(d.unit); }, this);
}

bool PoisonWater::IsVictim(const BaseUnit* unit) const {
    for (const auto& v : victims_)
        if (v.unit.get() == unit) return true;
    return false;
}

BaseUnit* PoisonWater::UnitOf(engine::Collider2D* other) const {
    if (!other || !GameController::Exists()) return nullptr;
    engine::GameObject* root = other->transform()->root()->gameObject();
    // The tag is read from the root, so a collider on any child of a hero or enemy counts for the
    // whole unit.
    if (!root->CompareTag(StaticValue::TAG_PLAYER) && !root->CompareTag(StaticValue::TAG_ENEMY)) return nullptr;
    return GameController::Instance()->FindUnit(root);
}

void PoisonWater::Remove(const BaseUnit* unit) {
    for (size_t i = 0; i < victims_.size(); ++i)
        if (victims_[i].unit.get() == unit) {
            victims_.erase(victims_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void PoisonWater::OnTriggerEnter2D(engine::Collider2D* other) {
    BaseUnit* unit = UnitOf(other);
    if (!unit || unit->isDead || unit->isOnVehicle) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySfx("sfx_trigger_water");
    for (auto& v : victims_)
        if (v.unit.get() == unit) {
            // Two colliders of one unit make contacts 2, and it then takes two exits to drop the
            // entry.
            ++v.contacts;
            return;
        }
    victims_.push_back({unit, 1});
}

void PoisonWater::OnTriggerExit2D(engine::Collider2D* other) {
    BaseUnit* unit = UnitOf(other);
    if (!unit) return;
    for (auto& v : victims_)
        if (v.unit.get() == unit) {
            // Remove erases from the vector this loop is walking, so the loop must be left right
            // after it.
            if (--v.contacts <= 0) Remove(unit);
            return;
        }
}

void PoisonWater::Update() {
    if (victims_.empty()) return;
    // One clock serves the whole pool, so a unit that enters just before a tick takes that tick in
    // full.
    if (engine::Time::time - lastTimeDealDamage <= timeApplyDamage) return;
    lastTimeDealDamage = engine::Time::time;
    // A tick may kill a victim, which then leaves the list.
    tick_.clear();
    for (const auto& v : victims_) tick_.push_back(v.unit);
    // The default values give 20 * 0.5 = 10 per tick.
    const float damage = DamagePerTick();
    for (auto& u : tick_)
        if (u && !u->isDead) u->TakeDamage(damage);
}
