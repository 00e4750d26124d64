#pragma once
// An enemy's knife: rides its owner's knife bone (position, rotation, depth
// and flip; not scale). The strike itself is the owner's.
#include <string>

#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

class BaseMeleeWeaponEnemy : public engine::Component {
public:
    engine::Ref<engine::BoneFollower> bone;

    static void DeclareFields(engine::Fields<BaseMeleeWeaponEnemy>& f) {}
    const char* TypeName() const override { return "BaseMeleeWeaponEnemy"; }

    void Awake() override;
    void Active(engine::SkeletonAnimation* skeleton, const std::string& knifeBone);
};
