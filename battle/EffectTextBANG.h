#pragma once
// The animated "BANG" badge; its clip's end puts it back in its pool.
#include "battle/BaseEffect.h"

class EffectTextBANG : public BaseEffect {
public:
    const char* TypeName() const override { return "EffectTextBANG"; }
    void Deactive() override;
};
