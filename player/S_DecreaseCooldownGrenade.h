#pragma once
// Skill node: shorter grenade cool-down. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_DecreaseCooldownGrenade : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_DecreaseCooldownGrenade>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_DecreaseCooldownGrenade"; }
};
