#pragma once
// Skill node: coin bonus at a won stage. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_BonusCoinCollect : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_BonusCoinCollect>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_BonusCoinCollect"; }
};
