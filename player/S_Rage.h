#pragma once
// Skill node: rage. Firing it posts ActiveRage.
#include "player/BaseSkill.h"

class S_Rage : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_Rage>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_Rage"; }
    void Excute() override;
};
