#pragma once
// One chained bolt of the Tesla gun's lightning: from the main victim to a
// further enemy, gone when that enemy dies.
#include "battle/BaseUnit.h"
#include "engine/physics/Physics2D.h"
#include "weapons/BaseLightning.h"

class TeslaSub : public BaseLightning {
public:
    engine::Ref<BaseUnit> victim;
    engine::Ref<engine::Transform> hitEffect;
    engine::RaycastHit2D hit;

    static void DeclareFields(engine::Fields<TeslaSub>& f) {
        BaseLightning::DeclareFields(f);
        f.Add("hitEffect", &TeslaSub::hitEffect);
    }
    const char* TypeName() const override { return "TeslaSub"; }

    void Active(engine::Vector3 startPoint, BaseUnit* victim);
    void Deactive();
    // The chained enemy takes the tick's record unless dead or immortal.
    // True when it was struck.
    bool ApplyDamage(const AttackData& atkData);
    void Trigger() override;
};
