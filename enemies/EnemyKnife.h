#pragma once
// The knife soldier: runs at the hero, hopping over low obstacles, and inside
// its close range slashes, hurting every unit in its near circle on the
// slash's event. On the second map (and one survival draw in three) it comes
// as a shield-bearer with its own skin and animations for its whole life. It
// always walks and hops, whatever its spawn record says. Posts
// KillEnemyKnife when killed.
#include <string>
#include <vector>

#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Renderer.h"
#include "weapons/WindBlade.h"

class BaseMeleeWeaponEnemy;

class EnemyKnife : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Knife/enemy_knife_lv{0}";

    std::vector<engine::TemplateRef> knifePrefabs;  // one per campaign map, map 1 first
    std::vector<engine::Ref<engine::Renderer>> frontWeaponParts, behindWeaponParts;
    engine::Ref<WindBlade> windEffect;
    std::string idleShield, meleeAttackShield, walkShield, runShield;
    std::vector<std::string> dieShieldAnimationNames;
    std::string jumpForward;

    engine::Ref<BaseMeleeWeaponEnemy> knife;
    bool flagKnife = false;
    bool isShield = false;

    static void DeclareFields(engine::Fields<EnemyKnife>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("knifePrefabs", &EnemyKnife::knifePrefabs)
            .Add("frontWeaponParts", &EnemyKnife::frontWeaponParts)
            .Add("behindWeaponParts", &EnemyKnife::behindWeaponParts)
            .Add("windEffect", &EnemyKnife::windEffect)
            .Add("idleShield", &EnemyKnife::idleShield)
            .Add("meleeAttackShield", &EnemyKnife::meleeAttackShield)
            .Add("walkShield", &EnemyKnife::walkShield)
            .Add("runShield", &EnemyKnife::runShield)
            .Add("dieShieldAnimationNames", &EnemyKnife::dieShieldAnimationNames)
            .Add("jumpForward", &EnemyKnife::jumpForward);
    }
    const char* TypeName() const override { return "EnemyKnife"; }

    void LoadScriptableObject() override;
    void InitSkin() override;
    void InitWeapon() override;
    void InitSortingLayerSkeleton() override;
    void Attack() override;
    void SetCloseRange() override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    using BaseEnemy::Active;
    void Active(const EnemySpawnData& spawnData) override;
    void Die() override;
    BaseEnemy* GetFromPool() override;

    // Slash events that reached at least the check for victims (tests).
    int slashes() const { return slashes_; }

protected:
    void UnitUpdate() override;
    void StoreInPool() override;

private:
    void UseShieldVariant();
    int slashes_ = 0;
};
