/*
 * Runs a trigger area that damages and slows the units inside it while it is switched on. Active
 * takes its numbers from the owner's asset and fixes the slow record for this burn. The trigger
 * callbacks then keep the victims list, which Update walks at each tick to deal damage. What
 * entering adds through appliedSlow_ is what leaving or Deactive removes.
 */
#include "enemies/Fire.h"

#include <algorithm>

#include "battle/AttackData.h"
#include "battle/GameController.h"
#include "core/StaticValue.h"
#include "data/SO_EnemyFireStats.h"
#include "enemies/EnemyFire.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(Fire)

void Fire::Awake() {
    if (!aud) aud = GetComponent<engine::AudioSource>();
    if (engine::AudioSource* a = aud.get()) {
        a->SetLoop(true);
        if (soundFire) a->SetClip(soundFire);
    }
    // The flame may sit at any depth under its soldier, but the EnemyFire must be on the root
    // object itself.
    if (!owner) owner = transform()->root()->gameObject()->GetComponent<EnemyFire>();
    if (!col) col = GetComponent<engine::BoxCollider2D>();
    victims.reserve(4);
}

ModifierData Fire::Slow() const { return {StatsType::MoveSpeed, ModifierType::AddPercentBase, -slowPercent}; }

// Without an owner, or with baseStats of another type, the current values stay. The asset gives
// the slow in percent: 30 becomes 0.3, and 150 is clamped to 1.
void Fire::ReadOwnerValues() {
    EnemyFire* soldier = owner.get();
    const auto* asset = soldier ? dynamic_cast<const SO_EnemyFireStats*>(soldier->baseStats.get()) : nullptr;
    if (!asset) return;
    timeApplyDamage = asset->TimeApplyDamage();
    slowPercent = std::clamp(asset->SlowPercent() / 100.0f, 0.0f, 1.0f);
    damage = asset->Damage();
}

void Fire::Active() {
    if (isActive) return;
    // Shown first: a flame never shown before meets its owner in Awake.
    gameObject()->SetActive(true);
    ReadOwnerValues();
    appliedSlow_ = Slow();
    isActive = true;
    timeOut = 0;
    if (engine::AudioSource* a = aud.get()) {
        if (!a->clip() && soundFire) a->SetClip(soundFire);
        if (a->clip()) a->Play();
    }
}

void Fire::Lift(BaseUnit* unit) const {
    if (!unit) return;
    unit->RemoveModifier(appliedSlow_);
    unit->ReloadStats();
}

void Fire::Deactive() {
    // Off first and the list emptied before hiding: a leave reported by the
    // hiding finds nobody to lift twice.
    isActive = false;
    for (size_t i = 0; i < victims.size(); ++i) Lift(victims[i].get());
    victims.clear();
    if (engine::AudioSource* a = aud.get()) a->Stop();
    gameObject()->SetActive(false);
}

void Fire::Update() {
    if (!isActive) return;
    const double now = engine::Time::time;
    // With an interval of 0.3, a gap of 0.32 ticks and one of 0.2 does not. Switching on leaves
    // this timer alone, so flicking the flame off and on wins no extra tick.
    if (now - lastTimeDealDamage <= timeApplyDamage) return;
    lastTimeDealDamage = now;
    EnemyFire* soldier = owner.get();
    ++ticks_;
    for (size_t i = 0; i < victims.size(); ++i) {
        BaseUnit* unit = victims[i].get();
        if (unit && !unit->isDead) unit->TakeDamage(AttackData(soldier, damage, 0, false, WeaponType::NormalGun, -1));
    }
}

void Fire::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!isActive || !other || !GameController::Exists()) return;
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (!root->CompareTag(StaticValue::TAG_PLAYER)) return;
    BaseUnit* unit = GameController::Instance()->FindUnit(root);
    if (!unit) return;
    // A second collider of the same root must not stack the slow.
    for (const auto& v : victims)
        if (v.get() == unit) return;
    victims.emplace_back(unit);
    unit->AddModifier(appliedSlow_);
    unit->ReloadStats();
}

// Neither the tag nor isActive is tested here: being in victims decides whether there is a slow to
// lift.
void Fire::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || !GameController::Exists()) return;
    engine::GameObject* root = other->transform()->root()->gameObject();
    BaseUnit* unit = GameController::Instance()->FindUnit(root);
    if (!unit) return;
    const auto it = std::find_if(victims.begin(), victims.end(),
                                 [unit](const engine::Ref<BaseUnit>& v) { return v.get() == unit; });
    if (it == victims.end()) return;
    victims.erase(it);
    Lift(unit);
}
