#pragma once
// Soldier 0: the hero whose skill tree turns learned skills into effects on
// his hit records, stats, damage taken, healing, grenade cool-down, revive
// immortality and win bonuses, and who owns the three active skills of the
// HUD's skill button: the reflect shield, the bomb rain and rage, each with
// its cool-down. Cool-downs, rage and regeneration are routines on the hero,
// so they run on through a death and a revive.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRef.h"
#include "player/BaseSkill.h"
#include "player/Dudod.h"

class SkillTreeDudod_0;

class Dudod_0 : public Dudod {
public:
    static constexpr float kReflectShare = 0.15f;
    static constexpr float kBombStep = 0.3f;
    static constexpr int kRageSeconds = 15;
    static constexpr int kRegenTicks = 5;

    engine::Ref<engine::GameObject> effectRage;
    std::string skinDefault = "default", skinRage = "rage";
    bool isReadyRegen = true;
    int cooldownRegen = 60;
    bool isReadyReflect = true;
    bool isReflect = false;
    int cooldownReflect = 60;
    engine::TemplateRef bombPrefab;
    bool isReadyBomb = true;
    int cooldownBomb = 60;
    float bombInterval = 0.05f;
    bool isReadyRage = true;
    bool isRage = false;
    int cooldownRage = 60;

    static void DeclareFields(engine::Fields<Dudod_0>& f) {
        Dudod::DeclareFields(f);
        f.Add("effectRage", &Dudod_0::effectRage)
            .Add("skinDefault", &Dudod_0::skinDefault)
            .Add("skinRage", &Dudod_0::skinRage)
            .Add("bombPrefab", &Dudod_0::bombPrefab);
    }
    const char* TypeName() const override { return "Dudod_0"; }

    SkillTreeDudod_0* Skills() const;

    void TakeDamage(const AttackData& attackData) override;
    void TakeDamage(float damage) override;
    void Renew() override;
    void Start() override;
    void CalculateBaseStatsIncrease() override;
    AttackData GetGunAttackData() override;
    AttackData GetMeleeWeaponAttackData() override;
    AttackData GetGrenadeAttackData(BaseGrenade* grenade) override;
    float GetReviveImmortalDuration() override;
    void RestoreHP(float value, bool isFromItemDrop) override;
    engine::Coroutine CoroutineCooldownGrenade(float cooldown) override;
    void OnFinishStage(float delayEndGame) override;

    void ActiveSkinRage(bool isActive);
    void ActiveReflectShield();
    void ActiveBomb();
    void ActiveRage();
    void ReleaseBomb();
    void IncreaseStats(float percent);
    void RemoveStatsBonus(float percent);

    // Bombs of a bomb rain of that value: one per 0.3, rounded up.
    static int BombCount(float value);
    int bombsReleased() const { return bombsReleased_; }

private:
    // Value of a node that acts, or nothing.
    static bool Learned(const BaseSkill* skill);
    static float ValueOf(const BaseSkill* skill) { return Learned(skill) ? skill->value : 0.0f; }
    // Evade and reduction of both damage forms; false when the hit is evaded.
    bool PrepareDamage(float& damage);
    void AfterDamage();

    engine::Coroutine CoroutineRegen();
    engine::Coroutine CoroutineReflect(int seconds);
    engine::Coroutine CoroutineBomb(float value);
    engine::Coroutine CoroutineRage(float percent);
    // The shared shape of the three skills' cool-downs; `ready` is set at the end.
    engine::Coroutine CoroutineSkillCooldown(int cooldown, bool* ready);

    int bombsReleased_ = 0;
};
