#pragma once
// The bazooka soldier holds his ground: the hero in his far circle makes him
// stand and raise the launcher, and from 0.5 s after the aim is up he fires a
// homing rocket at his attack rate, whatever lies between them.
#include <vector>

#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Renderer.h"

class BaseGunEnemy;

class EnemyBazooka : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Bazooka/enemy_bazooka_lv{0}";

    std::vector<engine::TemplateRef> gunPrefabs;  // one per campaign map, map 1 first
    std::vector<engine::Ref<engine::Renderer>> frontWeaponParts, behindWeaponParts;

    engine::Ref<BaseGunEnemy> gun;

    static void DeclareFields(engine::Fields<EnemyBazooka>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("gunPrefabs", &EnemyBazooka::gunPrefabs)
            .Add("frontWeaponParts", &EnemyBazooka::frontWeaponParts)
            .Add("behindWeaponParts", &EnemyBazooka::behindWeaponParts);
    }
    const char* TypeName() const override { return "EnemyBazooka"; }

    void LoadScriptableObject() override;
    void InitWeapon() override;
    void InitSortingLayerSkeleton() override;
    void Attack() override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void OnUnitGetInFarSensor(BaseUnit* unit) override;
    BaseEnemy* GetFromPool() override;

protected:
    void UnitUpdate() override;
    void ReleaseAttackAt(BaseUnit* victim) override;
    void StoreInPool() override;
};
