#pragma once
// Skill node: melee damage. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_IncreaseMeleeWeaponDamage : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_IncreaseMeleeWeaponDamage>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_IncreaseMeleeWeaponDamage"; }
};
