#pragma once
// Skill node: regeneration at low health. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_RecoverAtLowHP : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_RecoverAtLowHP>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_RecoverAtLowHP"; }
};
