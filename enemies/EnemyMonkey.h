#pragma once
// The ape fighter: walks up close to the hero and strikes with a punch or a
// smash; the blow lands through a hit box on its arm that is live only while
// a strike plays. It always walks and hops, whatever the layout says.
#include <string>

#include "enemies/BaseEnemy.h"

class EnemyMonkey : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Monkey/enemy_monkey_lv{0}";
    static constexpr float kMinReach = 0.7f, kMaxReach = 1.2f;

    engine::Ref<engine::Collider2D> colliderArm;
    engine::Ref<engine::Transform> healthBarLeft, healthBarRight;
    std::string punch = "punch", smash = "smash", idleNormal = "idle", idleRoar = "roar";
    std::string eventPunch = "punch", eventSmash = "smash";

    bool flagAttack = false;
    bool IsAttacking() const { return flagAttack; }
    // Who this strike already hit: a hero made of several colliders takes
    // one blow per strike, not one per collider.
    engine::Ref<BaseUnit> struckThisBlow;

    static void DeclareFields(engine::Fields<EnemyMonkey>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("colliderArm", &EnemyMonkey::colliderArm)
            .Add("healthBarLeft", &EnemyMonkey::healthBarLeft)
            .Add("healthBarRight", &EnemyMonkey::healthBarRight)
            .Add("punch", &EnemyMonkey::punch)
            .Add("smash", &EnemyMonkey::smash)
            .Add("idleNormal", &EnemyMonkey::idleNormal)
            .Add("idleRoar", &EnemyMonkey::idleRoar)
            .Add("eventPunch", &EnemyMonkey::eventPunch)
            .Add("eventSmash", &EnemyMonkey::eventSmash);
    }
    const char* TypeName() const override { return "EnemyMonkey"; }

    void LoadScriptableObject() override;
    void Attack() override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    using BaseEnemy::Active;
    void Active(const EnemySpawnData& spawnData) override;
    void SetCloseRange() override;
    BaseEnemy* GetFromPool() override;
    void PlayAnimationMeleeAttack() override;
    void PlayAnimationIdle() override;
    void UpdateTransformPoints() override;
    // The blow of the arm's hit box, while a strike plays.
    void HitByArm(engine::Collider2D* other);

protected:
    void StoreInPool() override;

private:
    void SetArm(bool on);
};
