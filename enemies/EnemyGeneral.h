#pragma once
// The general: closes in and fires like the rifle soldier, aimed at the
// hero's body and needing neither a finished aim nor a free line; whenever
// `timeSwitchGrenade` seconds pass without one of his shots hitting the hero
// he throws a grenade onto where the hero stood when the throw began. Posts
// KillEnemyGeneral when killed.
#include <vector>

#include "battle/AttackData.h"
#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Renderer.h"

class BaseGunEnemy;

class EnemyGeneral : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy General/enemy_general_lv{0}";

    std::vector<engine::TemplateRef> gunPrefabs;  // one per campaign map, map 1 first
    std::vector<engine::Ref<engine::Renderer>> frontWeaponParts, behindWeaponParts;
    engine::TemplateRef grenadePrefab;
    engine::Ref<engine::Transform> throwStartPoint;
    engine::Vector2 throwDirection{1, 1};  // facing right; x mirrored facing left
    float timeSwitchGrenade = 3;

    engine::Ref<BaseGunEnemy> gun;
    bool flagThrow = false;
    double timeCheckThrowGrenade = 0;
    engine::Vector2 destinationThrow;

    static void DeclareFields(engine::Fields<EnemyGeneral>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("gunPrefabs", &EnemyGeneral::gunPrefabs)
            .Add("frontWeaponParts", &EnemyGeneral::frontWeaponParts)
            .Add("behindWeaponParts", &EnemyGeneral::behindWeaponParts)
            .Add("grenadePrefab", &EnemyGeneral::grenadePrefab)
            .Add("throwStartPoint", &EnemyGeneral::throwStartPoint)
            .Add("throwDirection", &EnemyGeneral::throwDirection)
            .Add("timeSwitchGrenade", &EnemyGeneral::timeSwitchGrenade);
    }
    const char* TypeName() const override { return "EnemyGeneral"; }

    void Awake() override;
    void LoadScriptableObject() override;
    void InitWeapon() override;
    void InitSortingLayerSkeleton() override;
    void TrackAimPoint() override;
    void Attack() override;
    void Die() override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    void SetTarget(BaseUnit* unit) override;
    BaseEnemy* GetFromPool() override;

    void ThrowGrenade(engine::Vector3 startPoint, engine::Vector3 endPoint);
    void OnShootHitPlayer(const AttackData& hit);
    int grenadesThrown() const { return grenadesThrown_; }

protected:
    void UnitUpdate() override;
    void ReleaseAttackAt(BaseUnit* victim) override;
    void StoreInPool() override;

private:
    int grenadesThrown_ = 0;
};
