#pragma once
// The mech boss's foot: a unit of its own, so shots that touch it find it,
// and it passes 80 % of each hit on to the boss.
#include "battle/BaseUnit.h"

class BossMegatron;

class BossMegatronFoot : public BaseUnit {
public:
    static constexpr float kDamageFactor = 0.8f;

    engine::Ref<BossMegatron> boss;

    static void DeclareFields(engine::Fields<BossMegatronFoot>& f) { BaseUnit::DeclareFields(f); }
    const char* TypeName() const override { return "BossMegatronFoot"; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    using BaseUnit::TakeDamage;
    void TakeDamage(const AttackData& attackData) override;
    float HpPercent() const override;
};
