#pragma once
// The base of every combat unit: the hero, every enemy and boss, the boat,
// destructible obstacles and a boss's separately hit foot. It fixes the
// common fields, the order and defaults of the operations the battle uses on
// any unit, the pooled cycle Active -> Renew -> Deactive, the damage numbers
// and a delayed-callback routine.
//
// Per-frame work runs in UnitUpdate / UnitFixedUpdate / UnitLateUpdate, and
// only while the behaviour is active. Freezing the units (SetBehaviourActive,
// GameController::SetActiveAllUnits) stops that work and nothing else: the
// component stays enabled, so its timed routines, delayed calls, animations
// and colliders go on (a grenade cool-down or a victory wait survives a
// death and a revive). Deactive is what stops routines.
#include <memory>
#include <string>
#include <vector>

#include "battle/AttackData.h"
#include "battle/DamageTextStack.h"
#include "battle/ModifierData.h"
#include "battle/UnitStats.h"
#include "data/ItemDropData.h"
#include "data/SO_BaseUnitStats.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class AudioSource;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

class BaseUnit : public engine::Component {
public:
    // Settings and state, in the order of the unit's design.
    std::shared_ptr<const SO_BaseUnitStats> baseStats;
    UnitStats stats;
    int id = 0;
    int level = 0;
    bool isDead = false;
    bool isImmortal = false;
    bool isStun = false;
    bool isKnockBack = false;
    bool isOnVehicle = false;
    engine::Ref<engine::SpriteRenderer> healthBar;
    engine::Ref<engine::Transform> bodyCenterPoint;
    engine::Ref<engine::Transform> aimPoint;
    engine::Ref<engine::Transform> showDamagePoint;
    std::vector<engine::AudioClipPtr> soundDie;
    std::vector<ItemDropData> itemDropList;
    float healthBarSizeX = 0;

    // The unit's settings; kinds declare theirs after calling this.
    template <class T>
    static void DeclareFields(engine::Fields<T>& f) {
        f.Add("id", &BaseUnit::id)
            .Add("isImmortal", &BaseUnit::isImmortal)
            .Add("healthBar", &BaseUnit::healthBar)
            .Add("bodyCenterPoint", &BaseUnit::bodyCenterPoint)
            .Add("aimPoint", &BaseUnit::aimPoint)
            .Add("showDamagePoint", &BaseUnit::showDamagePoint)
            .Add("soundDie", &BaseUnit::soundDie);
    }

    engine::Rigidbody2D* Rigid() const { return rigid.get(); }
    engine::AudioSource* GetAudioSource() const { return audioSource.get(); }
    bool IsDisableAction() const { return isStun || isKnockBack; }
    engine::Transform* BodyCenterPoint() const;

    // Per-frame behaviour switch (see the top of this file).
    bool IsBehaviourActive() const { return behaviourActive_; }
    void SetBehaviourActive(bool active);

    // Virtual operations, in the order every kind relies on.
    virtual float HpPercent() const;
    virtual bool IsMoving() const { return isMoving_; }
    virtual void SetIsMoving(bool moving) { isMoving_ = moving; }
    virtual bool IsFacingRight() const { return false; }
    void Awake() override;  // finds the rigid body and audio source, keeps the bar's width
    virtual void EffectTakeDamage() {}
    virtual void LoadScriptableObject() {}
    virtual void StopMoving();
    virtual void Idle() {}
    virtual void Move() {}
    virtual void UpdateDirection() {}
    virtual void Jump() {}
    virtual void Attack() {}
    virtual void Die();
    // Works on the victim's own copy of the hit (see AttackData.h).
    virtual void ApplyDebuffs(AttackData& attackData) {}
    virtual void PlaySound(const engine::AudioClipPtr& clip);
    virtual void PlaySoundDie();
    virtual void ShowTextDamageTaken(const AttackData& attackData);
    virtual void ShowTextDamageTaken(float damage);
    virtual void HandleAnimationStart(engine::TrackEntry* entry) {}
    virtual void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) {}
    virtual void HandleAnimationCompleted(engine::TrackEntry* entry) {}
    virtual void AvoidSlideOnInclinedPlane() {}
    virtual void AddModifier(const ModifierData& modifier) {}
    virtual void RemoveModifier(const ModifierData& modifier) {}
    virtual void ApplyModifier() {}
    virtual void ReloadStats() {}
    virtual void TakeDamage(const AttackData& attackData) {}
    virtual void TakeDamage(float damage) {}
    virtual void Renew();
    virtual void AddForce(engine::Vector3 dir, float force, engine::ForceMode2D mode);
    virtual void Active(int id, int level, engine::Vector2 position);
    virtual void Deactive();
    virtual void UpdateHealthBar(bool isAutoHide) {}
    virtual void ActiveHealthBar(bool isActive);
    virtual void SetTarget(BaseUnit* unit) {}
    virtual AttackData GetCurentAttackData();
    virtual bool IsOutOfScreen() const;
    virtual void GetStun(float duration) {}
    virtual void FallBackward(float duration) {}

    // Flags the floors above read through the base (boss kinds, the melee
    // reach of enemies, the boat that keeps moving while the units freeze).
    virtual bool IsMiniBoss() const { return false; }
    virtual bool IsFinalBoss() const { return false; }
    virtual bool IsEffectMeleeWeapon() const { return false; }
    virtual bool KeepsRunningWhenUnitsFreeze() const { return false; }

    // Waits `wait` of game time, then calls `callback` (if any). Start it on
    // the unit: StartCoroutine(DelayAction(...)). Deactive cancels it.
    engine::Coroutine DelayAction(std::function<void()> callback, engine::WaitForSeconds wait);

    // The number a hit shows: damage x 10 with a random factor in
    // [0.85, 1.15], rounded; the plain form: damage x 10 rounded half to even.
    static int DamageNumberOf(const AttackData& attackData);
    static int PlainDamageNumberOf(float damage);

    // The strict out-of-view test against the given edges.
    bool IsOutOfScreen(float left, float right, float bottom, float top) const;

    const char* TypeName() const override { return "BaseUnit"; }

    // The engine's frame hooks; kinds use the Unit* forms below.
    void FixedUpdate() final;
    void Update() final;
    void LateUpdate() final;

protected:
    virtual void UnitFixedUpdate() {}
    virtual void UnitUpdate() {}
    virtual void UnitLateUpdate() {}
    // Where the two damage-number forms appear (the effects put up the text).
    void SpawnDamageText(engine::Vector3 position, const AttackData& attackData);
    void SpawnPlainDamageText(engine::Vector3 position, int number);
    // Called when SetBehaviourActive changes the switch.
    virtual void OnBehaviourActiveChanged(bool active) {}

    engine::Ref<engine::Rigidbody2D> rigid;
    engine::Ref<engine::AudioSource> audioSource;

private:
    bool isMoving_ = false;
    bool behaviourActive_ = true;
    DamageTextStack damageTexts_;
};
