#pragma once
// Skill node: health drops heal more. Read by the hero kind that owns the tree.
#include "player/BaseSkill.h"

class S_BonusItemHealthValue : public BaseSkill {
public:
    static void DeclareFields(engine::Fields<S_BonusItemHealthValue>& f) { BaseSkill::DeclareFields(f); }
    const char* TypeName() const override { return "S_BonusItemHealthValue"; }
};
