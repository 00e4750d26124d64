#pragma once
// The parachutist: a gun soldier who enters hanging from a parachute, sinks
// straight down at one unit a second, may already shoot on the way down,
// and on touching ground patrols, closes in and shoots like any soldier.
#include <string>
#include <vector>

#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Renderer.h"

class BaseGunEnemy;

class EnemyParachutist : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Parachutist/enemy_parachutist_lv{0}";
    static constexpr float kSinkSpeed = 1;
    static constexpr float kMinAimDistance = 0.7f;

    engine::Ref<engine::Transform> groundUnderCheckPoint;
    std::string parachute = "parachute";
    std::vector<engine::Ref<engine::Renderer>> frontWeaponParts, behindWeaponParts;
    std::vector<engine::TemplateRef> gunPrefabs;  // one per campaign map, map 1 first

    bool isParachuting = false;
    engine::Ref<BaseGunEnemy> gun;

    static void DeclareFields(engine::Fields<EnemyParachutist>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("groundUnderCheckPoint", &EnemyParachutist::groundUnderCheckPoint)
            .Add("parachute", &EnemyParachutist::parachute)
            .Add("frontWeaponParts", &EnemyParachutist::frontWeaponParts)
            .Add("behindWeaponParts", &EnemyParachutist::behindWeaponParts)
            .Add("gunPrefabs", &EnemyParachutist::gunPrefabs);
    }
    const char* TypeName() const override { return "EnemyParachutist"; }

    void LoadScriptableObject() override;
    void Attack() override;
    void Renew() override;
    void StartDie() override;
    void InitWeapon() override;
    void InitSortingLayerSkeleton() override;
    void CancelCombat() override;
    BaseEnemy* GetFromPool() override;
    void OnUnitGetInFarSensor(BaseUnit* unit) override;
    void OnUnitGetOutFarSensor(BaseUnit* unit) override;
    void OnUnitGetInNearSensor(BaseUnit* unit) override;
    void OnUnitGetOutNearSensor(BaseUnit* unit) override;
    void PlayAnimationShoot(int trackIndex) override;
    void TrackAimPoint() override;
    void PlayAnimationParachute();

protected:
    void UnitUpdate() override;
    void ReleaseAttackAt(BaseUnit* victim) override;
    void StoreInPool() override;

private:
    void CheckLanding();
};
