#pragma once
// Called by the win screen's star animations at their ends: the star's sound
// and a short camera shake.
#include "engine/core/ComponentRegistry.h"

class StarAnimationEvent : public engine::Component {
public:
    static constexpr float kShakeAmount = 0.3f;
    static constexpr float kShakeDelta = 2;

    const char* TypeName() const override { return "StarAnimationEvent"; }

    void OneStarAnimationFinish();
    void TwoStarAnimationFinish();
    void ThreeStarAnimationFinish();

private:
    static void Finish(const char* sfx);
};
