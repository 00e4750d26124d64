#pragma once
// Skill node: immortality after a revive. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_IncreaseImmortalDuration : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_IncreaseImmortalDuration>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_IncreaseImmortalDuration"; }
};
