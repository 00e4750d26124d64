#pragma once
// Skill node: move speed. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_IncreaseSpeed : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_IncreaseSpeed>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_IncreaseSpeed"; }
};
