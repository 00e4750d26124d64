#pragma once
// The animated "CRIT" badge; its clip's end puts it back in its pool.
#include "battle/BaseEffect.h"

class EffectTextCRIT : public BaseEffect {
public:
    const char* TypeName() const override { return "EffectTextCRIT"; }
    void Deactive() override;
};
