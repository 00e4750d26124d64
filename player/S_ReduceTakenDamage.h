#pragma once
// Skill node: damage taken reduced. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_ReduceTakenDamage : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_ReduceTakenDamage>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_ReduceTakenDamage"; }
};
