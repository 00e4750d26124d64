#pragma once
// Skill node: reflect shield. Firing it posts ActiveReflectShield.
#include "player/BaseSkill.h"

class S_CreateReflectShield : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_CreateReflectShield>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_CreateReflectShield"; }
    void Excute() override;
};
