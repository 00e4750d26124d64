#pragma once
// Skill node: experience bonus at a won stage. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_BonusExp : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_BonusExp>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_BonusExp"; }
};
