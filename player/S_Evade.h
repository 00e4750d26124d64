#pragma once
// Skill node: chance to evade a hit. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_Evade : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_Evade>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_Evade"; }
};
