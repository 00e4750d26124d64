#pragma once
// The survival bomb run's bomb: explodes on its first contact.
#include "weapons/BaseBombSupport.h"

class BombSupportSurvival : public BaseBombSupport {
public:
    static void DeclareFields(engine::Fields<BombSupportSurvival>& f) { BaseBombSupport::DeclareFields(f); }
    const char* TypeName() const override { return "BombSupportSurvival"; }
    void Deactive() override;
};
