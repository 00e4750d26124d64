#pragma once
// The rifle soldier: one gun, chosen by the campaign map (or at random in
// survival); idles and patrols, targets the hero in its far circle, runs in
// to its close range, raises the gun, and from 0.5 s after the aim is up
// fires on the shoot animation's event at its attack rate while the line
// toward the hero is free. Posts KillEnemyRifle when killed.
#include <vector>

#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Renderer.h"

class BaseGunEnemy;

class EnemyRifle : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Rifle/enemy_rifle_lv{0}";

    std::vector<engine::TemplateRef> gunPrefabs;  // one per campaign map, map 1 first
    std::vector<engine::Ref<engine::Renderer>> frontWeaponParts, behindWeaponParts;
    bool isHideOnBush = false;

    engine::Ref<BaseGunEnemy> gun;

    static void DeclareFields(engine::Fields<EnemyRifle>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("gunPrefabs", &EnemyRifle::gunPrefabs)
            .Add("frontWeaponParts", &EnemyRifle::frontWeaponParts)
            .Add("behindWeaponParts", &EnemyRifle::behindWeaponParts)
            .Add("isHideOnBush", &EnemyRifle::isHideOnBush);
    }
    const char* TypeName() const override { return "EnemyRifle"; }

    void LoadScriptableObject() override;
    void InitWeapon() override;
    void InitSortingLayerSkeleton() override;
    void Attack() override;
    void Die() override;
    void ActiveAim(bool isActive) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    BaseEnemy* GetFromPool() override;

    // The gun index for the current battle: campaign map - 1, a random gun in
    // survival, else 0; past the last gun, 0.
    int GunIndex() const;

protected:
    void UnitUpdate() override;
    void ReleaseAttackAt(BaseUnit* target) override;
    void StoreInPool() override;
};
