/*
 * Declares the two-weapon soldier, its turn lengths and delays, and the state that carries a turn
 * from one animation callback to the next. DeclareFields registers the prefabs, weapon parts,
 * throw settings and idle names by string, while the gun and the turn state are set at run time.
 * SwitchWeapon is the one place that changes turns in play.
 */
#pragma once
// The grenadier alternates two weapons for as long as it fights: two
// grenades thrown on arcs onto the hero's position, at least 3 s apart, then
// three shots of its gun, then grenades again. Each switch readies it after
// 1 s. Posts KillEnemyGrenade when killed.
#include <string>
#include <vector>

#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Renderer.h"

class BaseGunEnemy;

class EnemyGrenade : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Grenade/enemy_grenade_lv{0}";
    // Seconds between the starts of two throws, compared strictly: after a throw at 10.0 the next
    // can start just past 13.0.
    static constexpr float kThrowInterval = 3;
    static constexpr float kSwitchReadyDelay = 1;
    // Seconds from the last finished animation of a turn to the switch. kSwitchReadyDelay then
    // runs on top, so that ReadyToAttack call comes about 1.5 seconds after the animation ends.
    static constexpr float kSwitchDelay = 0.5f;
    static constexpr int kShotsPerTurn = 3;
    static constexpr int kThrowsPerTurn = 2;

    std::vector<engine::Ref<engine::Renderer>> frontWeaponParts, behindWeaponParts;
    std::vector<engine::TemplateRef> gunPrefabs;  // one per campaign map, map 1 first
    engine::TemplateRef grenadePrefab;
    engine::Ref<engine::Transform> throwStartPoint;
    // Written for facing right; x changes sign when facing left.
    engine::Vector2 throwDirection{1, 1};
    engine::Ref<engine::GameObject> grenade;  // the one held in the hand
    // Copied into the base's idle name according to the weapon in hand.
    std::string idleNade = "idle_nade", idleGun = "idle_gun";

    engine::Ref<BaseGunEnemy> gun;
    bool isUsingGun = false;
    // True from the start of a throw until its animation completes or the weapon switches; no
    // attack starts meanwhile.
    bool flagThrow = false;
    // Finished animations in the current turn, not attacks started; SwitchWeapon zeroes both.
    int bulletShot = 0, grenadeThrew = 0;
    double lastTimeThrowGrenade = 0;
    // The target's position when the throw began, read later by the animation event.
    engine::Vector2 destinationThrow;

    static void DeclareFields(engine::Fields<EnemyGrenade>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("frontWeaponParts", &EnemyGrenade::frontWeaponParts)
            .Add("behindWeaponParts", &EnemyGrenade::behindWeaponParts)
            .Add("gunPrefabs", &EnemyGrenade::gunPrefabs)
            .Add("grenadePrefab", &EnemyGrenade::grenadePrefab)
            .Add("throwStartPoint", &EnemyGrenade::throwStartPoint)
            .Add("throwDirection", &EnemyGrenade::throwDirection)
            .Add("grenade", &EnemyGrenade::grenade)
            .Add("idleNade", &EnemyGrenade::idleNade)
            .Add("idleGun", &EnemyGrenade::idleGun);
    }
    const char* TypeName() const override { return "EnemyGrenade"; }

    void LoadScriptableObject() override;
    void Attack() override;
    void Die() override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    void InitWeapon() override;
    void InitSortingLayerSkeleton() override;
    BaseEnemy* GetFromPool() override;
    void PlayAnimationShoot(int trackIndex) override;
    void PlayAnimationThrow() override;
    void PlayAnimationIdle() override;
    void TrackAimPoint() override;
    void ActiveAim(bool isActive) override;

    void SwitchWeapon(bool useGun);
    int grenadesThrown() const { return grenadesThrown_; }

protected:
    void UnitUpdate() override;
    void ReleaseAttackAt(BaseUnit* victim) override;
    void StoreInPool() override;

private:
    void ThrowAtDestination();
    int grenadesThrown_ = 0;
};
