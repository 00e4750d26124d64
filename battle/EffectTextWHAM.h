#pragma once
// The animated "WHAM" badge; its clip's end puts it back in its pool.
#include "battle/BaseEffect.h"

class EffectTextWHAM : public BaseEffect {
public:
    const char* TypeName() const override { return "EffectTextWHAM"; }
    void Deactive() override;
};
