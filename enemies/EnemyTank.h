#pragma once
// The tank: a vehicle on the "Vehicle Enemy" layer that patrols on long legs
// and fires a shell straight out of its barrel whenever its line toward the
// hero is free. It never closes in, is never stunned or struck by the hero's
// melee, and explodes when it dies.
#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"

class BaseMuzzle;

class EnemyTank : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Tank/enemy_tank_lv{0}";
    static constexpr float kShellSpeed = 5;

    engine::TemplateRef bulletPrefab;
    engine::TemplateRef muzzlePrefab, dustMuzzlePrefab;
    engine::Ref<engine::Transform> firePoint, muzzlePoint;

    engine::Ref<BaseMuzzle> muzzle, dustMuzzle;

    template <class T>
    static void DeclareTankFields(engine::Fields<T>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("bulletPrefab", &EnemyTank::bulletPrefab)
            .Add("muzzlePrefab", &EnemyTank::muzzlePrefab)
            .Add("dustMuzzlePrefab", &EnemyTank::dustMuzzlePrefab)
            .Add("firePoint", &EnemyTank::firePoint)
            .Add("muzzlePoint", &EnemyTank::muzzlePoint);
    }
    static void DeclareFields(engine::Fields<EnemyTank>& f) { DeclareTankFields(f); }
    const char* TypeName() const override { return "EnemyTank"; }

    void LoadScriptableObject() override;
    void Attack() override;
    void Die() override;
    void TakeDamage(const AttackData& attackData) override;
    using BaseEnemy::TakeDamage;
    void Renew() override;
    void StartDie() override;
    void SetColliderLayers(bool isActive) override;
    void InitPatrolPoint() override;
    void SetDestinationPatrol(bool isMoveForward) override;
    BaseEnemy* GetFromPool() override;
    void ActiveMuzzle();

protected:
    // The straight-firing tank needs a free line; the cannon lobs over walls.
    virtual bool NeedsFreeLine() const { return true; }
    void ReleaseAttackAt(BaseUnit* victim) override;
    void StoreInPool() override;
};
