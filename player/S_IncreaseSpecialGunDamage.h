#pragma once
// Skill node: special-gun and picked-up gun damage. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_IncreaseSpecialGunDamage : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_IncreaseSpecialGunDamage>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_IncreaseSpecialGunDamage"; }
};
