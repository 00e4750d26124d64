#pragma once
// The frogman the submarine releases from its hatch: it fades in, jumps
// forward, drops to the water height and then closes in on the boat and
// strikes it in melee. It neither patrols nor senses; the submarine hands it
// its target. When the submarine dies every marine out is put away.
#include <string>

#include "enemies/BaseEnemy.h"

class EnemyMarine : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Enemy/Enemy Marine/enemy_marine_lv{0}";
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kDropTime = 1;
    static constexpr float kCloseRangeSqr = 1.3f;
    static constexpr float kCloseRangeHeight = 1.2f;

    std::string jumpForward = "jump_forward";

    float underWaterY = 0;
    bool isAppearDone = false;
    bool flagAttack = false;

    static void DeclareFields(engine::Fields<EnemyMarine>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("jumpForward", &EnemyMarine::jumpForward);
    }
    const char* TypeName() const override { return "EnemyMarine"; }

    void Active(int level, engine::Vector2 position, float underWaterY);
    using BaseEnemy::Active;

    void LoadScriptableObject() override;
    void Attack() override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    void Deactive() override;
    void Start() override;
    void CheckAllowMoveForwardToTarget() override {}
    bool IsTargetInCloseRange() const override;
    void FadeIn() override;
    void FadeInDone() override;
    BaseEnemy* GetFromPool() override;

protected:
    void UnitUpdate() override;
    void StoreInPool() override;

private:
    void DropToWater();
    bool listening_ = false;
};
