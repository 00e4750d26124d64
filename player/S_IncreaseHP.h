#pragma once
// Skill node: max health. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_IncreaseHP : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_IncreaseHP>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_IncreaseHP"; }
};
