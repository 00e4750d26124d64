#pragma once
// Keeps its object on a bone of a SkeletonAnimation: position, and optionally
// the bone's rotation, the skeleton's mirroring and the bone's scale. Updated
// by the engine right after the skeletons are posed, every frame.
//
//   auto* f = gun->AddComponent<engine::BoneFollower>();
//   f->Set(heroSkeleton, "gun");
//
// A mirrored skeleton mirrors the follower through its y scale, so the
// follower's rotation() and right() still point along the bone.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"  // before the registry, whose templates use it
#include "engine/core/Object.h"

namespace engine {

class SkeletonAnimation;

class BoneFollower final : public Component {
public:
    // Settings.
    Ref<SkeletonAnimation> skeletonAnimation;
    std::string boneName;
    bool followXYPosition = true;
    bool followZPosition = true;  // z of the skeleton's object
    bool followBoneRotation = true;
    bool followSkeletonFlip = true;
    bool followLocalScale = false;  // the bone's scale replaces the object's

    static void DeclareFields(Fields<BoneFollower>& f);
    const char* TypeName() const override { return "BoneFollower"; }

    // Binds to a skeleton and bone and moves there at once; false (logged)
    // when the bone is unknown.
    bool Set(SkeletonAnimation* skeleton, std::string_view bone);
    bool SetBone(std::string_view bone);
    // Moves the object onto the bone now.
    void UpdateNow();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SkeletonSystem;
    int ResolveBone();
    int boneIndex_ = -1;
    std::string resolvedName_;
    const void* resolvedData_ = nullptr;
    bool warned_ = false;
    uint64_t pass_ = 0;
};

}  // namespace engine
