#pragma once
// The slash beside the hero during a melee strike: shown with its animation
// played once, and hidden when that animation ends (unless told not to).
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class WindBlade : public engine::Component {
public:
    float animTimeScale = 1;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string animAttack;
    bool isDeactiveCompleteAnimation = true;

    static void DeclareFields(engine::Fields<WindBlade>& f) {
        f.Add("animTimeScale", &WindBlade::animTimeScale)
            .Add("skeletonAnimation", &WindBlade::skeletonAnimation)
            .Add("animAttack", &WindBlade::animAttack)
            .Add("isDeactiveCompleteAnimation", &WindBlade::isDeactiveCompleteAnimation);
    }
    const char* TypeName() const override { return "WindBlade"; }

    void Awake() override;
    void Active(bool isActive);
    void HandleComplete(engine::TrackEntry* entry);
};
