#pragma once
// Skill node: normal-gun damage. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_IncreaseNormalGunDamage : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_IncreaseNormalGunDamage>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_IncreaseNormalGunDamage"; }
};
