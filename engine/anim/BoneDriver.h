#pragma once
// The reverse of BoneFollower: moves a bone of a SkeletonAnimation onto this
// object's world position every frame, after the animations have posed it
// (an aim bone that the code points at a target; the bones below it follow).
// With a pivot bone it also turns the bone to point away from the pivot, as
// arms point from the shoulder to the hands.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"  // before the registry, whose templates use it
#include "engine/core/Object.h"

namespace engine {

class SkeletonAnimation;

class BoneDriver final : public Component {
public:
    // Settings.
    Ref<SkeletonAnimation> skeletonAnimation;
    std::string boneName;
    std::string pivotBoneName;  // optional; not a bone below `boneName`

    static void DeclareFields(Fields<BoneDriver>& f);
    const char* TypeName() const override { return "BoneDriver"; }

    // Moves the bone onto the object now.
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

private:
    int boneIndex_ = -1, pivotIndex_ = -1;
    std::string resolvedName_, resolvedPivot_;
    const void* resolvedData_ = nullptr;
    bool warned_ = false;
};

}  // namespace engine
