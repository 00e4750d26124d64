#pragma once
// The ape boss's minion: called by its roar, it fades in and walks to a spot
// of its own between the arena's minion points, unhurtable until it stands,
// then faces the hero and throws stones at its attack rate. Put away without
// dying when the boss dies.
#include <string>

#include "enemies/BaseEnemy.h"
#include "engine/core/TemplateRef.h"

class BossMonkeyMinion : public BaseEnemy {
public:
    static constexpr const char* kStatsPath = "Scriptable Object/Boss/Boss Monkey Minion/boss_monkey_minion_lv{0}";

    engine::TemplateRef stonePrefab;
    engine::Ref<engine::Transform> stoneStartPoint;
    engine::Vector2 stoneDirection{-1, 1};
    engine::Ref<engine::Transform> healthBarLeft, healthBarRight;
    std::string throwStone = "throw", eventThrowStone = "throw";
    engine::AudioClipPtr soundAppear;

    bool flagThrow = false;
    bool flagEntrance = false;
    engine::Vector2 mostLeftPoint, mostRightPoint, standPosition;

    static void DeclareFields(engine::Fields<BossMonkeyMinion>& f) {
        BaseEnemy::DeclareFields(f);
        f.Add("stonePrefab", &BossMonkeyMinion::stonePrefab)
            .Add("stoneStartPoint", &BossMonkeyMinion::stoneStartPoint)
            .Add("stoneDirection", &BossMonkeyMinion::stoneDirection)
            .Add("healthBarLeft", &BossMonkeyMinion::healthBarLeft)
            .Add("healthBarRight", &BossMonkeyMinion::healthBarRight)
            .Add("throwStone", &BossMonkeyMinion::throwStone)
            .Add("eventThrowStone", &BossMonkeyMinion::eventThrowStone)
            .Add("soundAppear", &BossMonkeyMinion::soundAppear);
    }
    const char* TypeName() const override { return "BossMonkeyMinion"; }

    void SetPoints(engine::Vector2 left, engine::Vector2 right);

    void LoadScriptableObject() override;
    void UpdateDirection() override;
    void Attack() override;
    void HandleAnimationEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& e) override;
    void HandleAnimationCompleted(engine::TrackEntry* entry) override;
    void Renew() override;
    void Start() override;
    BaseEnemy* GetFromPool() override;
    void PlayAnimationThrow() override;
    void UpdateTransformPoints() override;

protected:
    void UnitUpdate() override;
    void StoreInPool() override;

private:
    void WalkIn();
};
