#pragma once
// The impact of a projectile or blast: a particle effect, an optional camera
// shake and an optional sound, at one place.
#include "battle/EffectObjectName.h"
#include "engine/Math.h"

class ImpactFx {
public:
    static void Show(EffectObjectName effect, engine::Vector3 position, float shakeAmount = 0, float shakeDuration = 0,
                     const char* sound = nullptr);
};
