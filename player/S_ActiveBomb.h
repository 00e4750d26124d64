#pragma once
// Skill node: bomb rain. Firing it posts ActiveBomb.
#include "player/BaseSkill.h"

class S_ActiveBomb : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_ActiveBomb>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_ActiveBomb"; }
    void Excute() override;
};
