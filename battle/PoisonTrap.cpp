/*
 * Slows the player's unit while it stands in the puddle and hurts it at intervals until lifeTime
 * runs out. The trigger callbacks keep victims_, one entry per unit with a count of touching
 * colliders, and Update deals damage from that list. AdjustSlow must be called once with true and
 * once with false for each stay, which the callbacks and Deactive arrange between them.
 */
#include "battle/PoisonTrap.h"

#include "battle/BaseUnit.h"
#include "battle/GameController.h"
#include "battle/ModifierData.h"
#include "battle/PoolingController.h"
#include "core/StaticValue.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

REGISTER_COMPONENT(PoisonTrap)

void PoisonTrap::DeclareFields(engine::Fields<PoisonTrap>& f) {
    f.Add("lifeTime", &PoisonTrap::lifeTime)
        .Add("damage", &PoisonTrap::damage)
        .Add("timeApplyDamage", &PoisonTrap::timeApplyDamage)
        .Add("slowPercent", &PoisonTrap::slowPercent);
}

void PoisonTrap::Awake() {
    if (!col) col = GetComponent<engine::BoxCollider2D>();
    victims_.reserve(4);
    tick_.reserve(4);
}

void PoisonTrap::Active(float x, float y) {
    transform()->SetPosition({x, y, 0});
    // Set before the object is activated, because OnTriggerEnter2D ignores touches while it is
    // false.
    isActive = true;
    timeOut = 0;
    gameObject()->SetActive(true);
}

bool PoisonTrap::IsVictim(const BaseUnit* unit) const {
    for (const auto& v : victims_)
        if (v.unit.get() == unit) return true;
    return false;
}

void PoisonTrap::Update() {
    if (!isActive) return;
    timeOut += engine::Time::deltaTime;
    if (timeOut >= lifeTime) {
        Deactive();
        return;
    }
    // The interval runs even with nobody inside, so a unit that steps in may wait up to
    // timeApplyDamage for its first hit.
    if (engine::Time::time - lastTimeDealDamage > timeApplyDamage) {
        lastTimeDealDamage = engine::Time::time;
        // A tick may kill or put away a victim, which leaves the list.
        tick_.clear();
        for (const auto& v : victims_) tick_.push_back(v.unit);
        for (auto& u : tick_)
            if (u) u->TakeDamage(damage);
    }
}

BaseUnit* PoisonTrap::UnitOf(engine::Collider2D* other) const {
    if (!other) return nullptr;
    GameController* gc =
        GameController::Exists() ? GameController::Instance() : engine::World::Get().FindObjectOfType<GameController>();
    if (!gc) return nullptr;
    engine::GameObject* root = other->transform()->root()->gameObject();
    // Units are registered by root object, so a touch on any child collider finds its unit;
    // FindUnit stays silent for things that are not units.
    BaseUnit* unit = gc->FindUnit(root);
    return unit && root->CompareTag(StaticValue::TAG_PLAYER) ? unit : nullptr;
}

void PoisonTrap::AdjustSlow(BaseUnit* unit, bool isSlow) {
    // Removal matches by exact value, so slowPercent must not change while a unit is slowed. At
    // 0.3 the modifier is -0.3, which takes 3 off a base speed of 10.
    const ModifierData slow(StatsType::MoveSpeed, ModifierType::AddPercentBase, -slowPercent);
    if (isSlow)
        unit->AddModifier(slow);
    else
        unit->RemoveModifier(slow);
    unit->ReloadStats();
}

void PoisonTrap::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isActive) return;
    BaseUnit* unit = UnitOf(other);
    if (!unit) return;
    for (auto& v : victims_)
        if (v.unit.get() == unit) {
            // Another collider of the same unit only raises the count; a second modifier would
            // slow it twice.
            ++v.contacts;
            return;
        }
    victims_.push_back({unit, 1});
    AdjustSlow(unit, true);
}

void PoisonTrap::OnTriggerExit2D(engine::Collider2D* other) {
    BaseUnit* unit = UnitOf(other);
    if (!unit) return;
    for (size_t i = 0; i < victims_.size(); ++i) {
        if (victims_[i].unit.get() != unit) continue;
        // The slow ends with the last collider: with two inside, the first exit leaves 1 and
        // changes nothing.
        if (--victims_[i].contacts > 0) return;
        victims_.erase(victims_.begin() + static_cast<std::ptrdiff_t>(i));
        AdjustSlow(unit, false);
        return;
    }
}

void PoisonTrap::Deactive() {
    // Taken out first: hiding the puddle delivers its exits at once.
    tick_.clear();
    for (const auto& v : victims_) tick_.push_back(v.unit);
    // With the list empty, the exits find no entry and cannot remove the slow a second time.
    victims_.clear();
    for (auto& u : tick_)
        if (u) AdjustSlow(u.get(), false);
    isActive = false;
    gameObject()->SetActive(false);
    PoolingController::Instance()->poolPoisonTrap.Store(this);
}
