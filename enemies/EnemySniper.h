#pragma once
// The sniper stands and shoots: the hero in its far circle is targeted
// without a step, a red sight line shows and the rifle follows his body; in
// its near circle it draws a knife and slashes at its knife rate; out of the
// far circle it gives up at once. One that may move patrols like the other
// soldiers between fights. Posts KillEnemySniper when killed, and
// KillEnemySniperByGunAWP when the killing hit came from the hero's AWP.
#include <vector>

#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Renderer.h"
#include "weapons/WindBlade.h"

class BaseMeleeWeaponEnemy;
class GunEnemyAWP;

class EnemySniper : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Sniper/enemy_sniper_lv{0}";

    std::vector<engine::TemplateRef> gunPrefabs, knifePrefabs;  // one per campaign map, map 1 first
    std::vector<engine::Ref<engine::Renderer>> frontWeaponParts, behindWeaponParts;
    engine::Ref<WindBlade> windEffect;

    engine::Ref<GunEnemyAWP> gun;
    engine::Ref<BaseMeleeWeaponEnemy> knife;
    bool isUsingGun = true;
    bool flagKnife = false;
    double lastTimeKnife = -1e9;

    static void DeclareFields(engine::Fields<EnemySniper>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("gunPrefabs", &EnemySniper::gunPrefabs)
            .Add("knifePrefabs", &EnemySniper::knifePrefabs)
            .Add("frontWeaponParts", &EnemySniper::frontWeaponParts)
            .Add("behindWeaponParts", &EnemySniper::behindWeaponParts)
            .Add("windEffect", &EnemySniper::windEffect);
    }
    const char* TypeName() const override { return "EnemySniper"; }

    void LoadScriptableObject() override;
    void InitWeapon() override;
    void InitSortingLayerSkeleton() override;
    void TrackAimPoint() override;
    void Attack() override;
    void Die() override;
    void SetCloseRange() override;
    void TakeDamage(const AttackData& attackData) override;
    using BaseEnemy::TakeDamage;
    void Renew() override;
    void OnUnitGetInNearSensor(BaseUnit* unit) override;
    void OnUnitGetOutNearSensor(BaseUnit* unit) override;
    void OnUnitGetInFarSensor(BaseUnit* unit) override;
    void OnUnitGetOutFarSensor(BaseUnit* unit) override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    BaseEnemy* GetFromPool() override;

    void SwitchWeapon(bool useGun);
    // The knife rate of the live asset: slashes per second (0 when unknown).
    float KnifeRate() const;
    int slashes() const { return slashes_; }

protected:
    void UnitUpdate() override;
    void ReleaseAttackAt(BaseUnit* victim) override;
    void StoreInPool() override;

private:
    void ShowLaser(bool isActive);
    int slashes_ = 0;
};
