#pragma once
// Skill node: more damage to enemies at half health or more. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_IncreaseDamageToUnitMuchHP : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_IncreaseDamageToUnitMuchHP>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_IncreaseDamageToUnitMuchHP"; }
};
