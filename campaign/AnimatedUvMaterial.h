#pragma once
// The continuous scroll of AnimatedUV on a material named in its settings
// rather than its renderer's.
#include "campaign/AnimatedUV.h"

class AnimatedUvMaterial : public AnimatedUV {
public:
    engine::MaterialPtr material;

    static void DeclareFields(engine::Fields<AnimatedUvMaterial>& f) {
        f.Add("offsetSpeed", &AnimatedUvMaterial::offsetSpeed).Add("mat", &AnimatedUvMaterial::material);
    }
    const char* TypeName() const override { return "AnimatedUvMaterial"; }

protected:
    engine::MaterialPtr FindMaterial() override { return material; }
};
