#pragma once
// Skill node: grenades stun for the value in seconds. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_GrenadeStun : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_GrenadeStun>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_GrenadeStun"; }
};
